// Reading form descriptions: what binds, and the clear error for each way a
// description can fail to fit its form class.
#include "forms/form_description.h"

#include <QTest>
#include <memory>

#include "forms/button.h"
#include "forms/edit.h"

namespace {

class TFormSample : public forms::TForm {
 public:
  forms::TEdit* EditName = nullptr;
  forms::TButton* ButtonGo = nullptr;
  int clicks = 0;

  void ButtonGoClick(forms::TObject*) { ++clicks; }

  static const forms::FormClass& Published() {
    static const forms::FormClass published = {
        QStringLiteral("TFormSample"),
        QStringLiteral(":/no/such/description.json"),
        {forms::Field("EditName", &TFormSample::EditName),
         forms::Field("ButtonGo", &TFormSample::ButtonGo)},
        {forms::Handler("ButtonGoClick", &TFormSample::ButtonGoClick)}};
    return published;
  }
};

const QByteArray kSample = R"({
  "class": "TFormSample",
  "object": "FormSample",
  "properties": {
    "Left": 1, "Top": 2, "Width": 300, "Height": 200,
    "Caption": "Sample",
    "Color": "clBtnFace",
    "Font": {"Name": "VL PGothic", "Charset": "SHIFTJIS_CHARSET",
             "Height": -12, "Color": "clWindowText", "Style": []},
    "Position": "poDefaultPosOnly",
    "PixelsPerInch": 96,
    "TextHeight": 12
  },
  "components": [
    {"class": "TEdit", "name": "EditName",
     "properties": {"Left": 8, "Top": 8, "Width": 100, "Height": 20, "TabOrder": 1}},
    {"class": "TButton", "name": "ButtonGo",
     "properties": {"Left": 120, "Top": 8, "Width": 60, "Height": 24,
                    "TabOrder": 0, "Caption": "Go"},
     "events": {"OnClick": "ButtonGoClick"}}
  ]
})";

}  // namespace

class FormDescriptionTest : public QObject {
  Q_OBJECT

 private slots:
  void bindsComponentsAndHandlersByName();
  void scalesControlsToTheMeasuredTextHeight();
  void fieldThatNoComponentFillsIsAnError();
  void rejectsWhatDoesNotFit_data();
  void rejectsWhatDoesNotFit();
  void missingResourceIsAnError();
};

void FormDescriptionTest::bindsComponentsAndHandlersByName() {
  TFormSample form;
  forms::ReadFormDescription(form, TFormSample::Published(), kSample,
                             QStringLiteral("sample"));
  QVERIFY(form.EditName);
  QVERIFY(form.ButtonGo);
  QCOMPARE(form.EditName->objectName(), QStringLiteral("EditName"));
  QCOMPARE(form.ButtonGo->text(), QStringLiteral("Go"));
  QCOMPARE(form.windowTitle(), QStringLiteral("Sample"));
  QCOMPARE(form.OuterSize(), QSize(300, 200));
  // TabOrder, not the order of the description, decides the cycle.
  QCOMPARE(form.Controls(),
           (std::vector<QWidget*>{form.ButtonGo, form.EditName}));
  // An edit box's height follows its font, whatever the description says.
  QCOMPARE(form.EditName->height(), QFontMetrics(form.font()).height() + 8);
  QFont larger = form.font();
  larger.setPixelSize(24);
  form.setFont(larger);
  QCOMPARE(form.EditName->height(), QFontMetrics(larger).height() + 8);
  form.ButtonGo->click();
  QCOMPARE(form.clicks, 1);
}

void FormDescriptionTest::scalesControlsToTheMeasuredTextHeight() {
  QByteArray designed_smaller = kSample;
  designed_smaller.replace("\"TextHeight\": 12", "\"TextHeight\": 6");
  TFormSample form;
  forms::ReadFormDescription(form, TFormSample::Published(), designed_smaller,
                             QStringLiteral("sample"));
  const double ratio = QFontMetrics(form.font()).height() / 6.0;
  QCOMPARE(form.ButtonGo->geometry(),
           QRect(qRound(120 * ratio), qRound(8 * ratio), qRound(60 * ratio),
                 qRound(24 * ratio)));
  // The outer size is never scaled.
  QCOMPARE(form.OuterSize(), QSize(300, 200));
}

void FormDescriptionTest::fieldThatNoComponentFillsIsAnError() {
  const QByteArray without_button =
      kSample.left(kSample.indexOf(",\n    {\"class\": \"TButton\"")) +
      "\n  ]\n}";
  TFormSample form;
  try {
    forms::ReadFormDescription(form, TFormSample::Published(), without_button,
                               QStringLiteral("sample.json"));
    QFAIL("the description was accepted");
  } catch (const forms::FormDescriptionError& failure) {
    QCOMPARE(QString::fromUtf8(failure.what()),
             QStringLiteral("form description sample.json: no component fills "
                            "the field ButtonGo of TFormSample"));
  }
}

void FormDescriptionTest::rejectsWhatDoesNotFit_data() {
  QTest::addColumn<QByteArray>("from");
  QTest::addColumn<QByteArray>("to");
  QTest::addColumn<QString>("error");

  QTest::newRow("malformed JSON")
      << QByteArray("\"components\": [") << QByteArray("\"components\": [[")
      << "not valid JSON";
  QTest::newRow("another form class")
      << QByteArray("\"class\": \"TFormSample\"")
      << QByteArray("\"class\": \"TFormOther\"")
      << "describes class TFormOther, not TFormSample";
  QTest::newRow("unknown component class")
      << QByteArray("\"TButton\"") << QByteArray("\"TCheckBox\"")
      << "unknown component class TCheckBox of ButtonGo";
  QTest::newRow("component name that is no field")
      << QByteArray("\"EditName\"") << QByteArray("\"EditNaem\"")
      << "TFormSample has no field named EditNaem";
  QTest::newRow("component of the wrong class for its field")
      << QByteArray("{\"class\": \"TEdit\", \"name\": \"EditName\"")
      << QByteArray("{\"class\": \"TButton\", \"name\": \"EditName\"")
      << "the field EditName of TFormSample cannot hold a forms::TButton";
  QTest::newRow("handler name that is no handler")
      << QByteArray("\"ButtonGoClick\"") << QByteArray("\"ButtonGoClik\"")
      << "TFormSample has no handler named ButtonGoClik for ButtonGo.OnClick";
  QTest::newRow("event the component does not have")
      << QByteArray("\"OnClick\"") << QByteArray("\"OnDblClick\"")
      << "ButtonGo has no event OnDblClick";
  QTest::newRow("handler that is not a name")
      << QByteArray("\"ButtonGoClick\"") << QByteArray("7")
      << "the handler of ButtonGo.OnClick is not a name";
  QTest::newRow("unknown control property")
      << QByteArray("\"TabOrder\": 1") << QByteArray("\"TabOrdr\": 1")
      << "unknown property TabOrdr of EditName";
  QTest::newRow("unknown form property")
      << QByteArray("\"Caption\"") << QByteArray("\"Title\"")
      << "unknown property Title of TFormSample";
  QTest::newRow("number of the wrong kind")
      << QByteArray("\"Width\": 300") << QByteArray("\"Width\": \"wide\"")
      << "Width of TFormSample is not a whole number";
  QTest::newRow("fractional position")
      << QByteArray("\"Left\": 8") << QByteArray("\"Left\": 8.5")
      << "Left of EditName is not a whole number";
  QTest::newRow("missing outer size")
      << QByteArray("\"Height\": 200,") << QByteArray("")
      << "TFormSample has no Height";
  QTest::newRow("unknown colour")
      << QByteArray("\"Color\": \"clBtnFace\"")
      << QByteArray("\"Color\": \"clMauve\"")
      << "unknown colour clMauve for Color of TFormSample";
  QTest::newRow("unknown position")
      << QByteArray("\"poDefaultPosOnly\"") << QByteArray("\"poCentre\"")
      << "unknown Position poCentre";
  QTest::newRow("cell font height")
      << QByteArray("\"Height\": -12") << QByteArray("\"Height\": 12")
      << "Font Height 12 is not a character height";
  QTest::newRow("unknown font style")
      << QByteArray("\"Style\": []") << QByteArray("\"Style\": [\"fsShadow\"]")
      << "unknown font style fsShadow";
  QTest::newRow("two components with one name")
      << QByteArray("\"name\": \"ButtonGo\"")
      << QByteArray("\"name\": \"EditName\"")
      << "two components are named EditName";
}

void FormDescriptionTest::rejectsWhatDoesNotFit() {
  QFETCH(QByteArray, from);
  QFETCH(QByteArray, to);
  QFETCH(QString, error);

  QByteArray description = kSample;
  QVERIFY2(description.contains(from), from.constData());
  description.replace(from, to);
  TFormSample form;
  try {
    forms::ReadFormDescription(form, TFormSample::Published(), description,
                               QStringLiteral("sample.json"));
    QFAIL("the description was accepted");
  } catch (const forms::FormDescriptionError& failure) {
    const QString message = QString::fromUtf8(failure.what());
    QVERIFY2(
        message.startsWith(QStringLiteral("form description sample.json: ")),
        qPrintable(message));
    QVERIFY2(message.contains(error), qPrintable(message));
  }
}

void FormDescriptionTest::missingResourceIsAnError() {
  QVERIFY_THROWS_EXCEPTION(forms::FormDescriptionError,
                           forms::CreateFormFromDescription<TFormSample>());
}

QTEST_MAIN(FormDescriptionTest)
#include "form_description_test.moc"
