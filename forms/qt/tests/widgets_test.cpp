// SPDX-License-Identifier: MIT

// What the Qt backend adds to the layer's rules: edit boxes whose height
// follows their font; captions and texts shown as given; and the system's
// lower-casing for the title, which gives what Qt's does.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "forms/edit.h"
#include "forms/form.h"
#include "forms/platform.h"
#include "forms/qt/error_box.h"
#include "forms/qt/widget.h"

class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void lowerCaseAgreesWithQtForEveryCharacter();
  void editHeightFollowsItsFont();
  void captionsShowTheTitleAsDerived_data();
  void captionsShowTheTitleAsDerived();
  void aLeadingByteOrderMarkIsText();
};

// Every code point but the surrogates, after a letter: Qt drops a byte
// order mark at the very start of a text, which the title never has there.
void WidgetsTest::lowerCaseAgreesWithQtForEveryCharacter() {
  int differences = 0;
  for (char32_t code = 0; code <= 0x10FFFF; ++code) {
    if (code >= 0xD800 && code < 0xE000) continue;
    const QString text = QLatin1String("A") + QString::fromUcs4(&code, 1);
    const std::string lowered = forms::platform::LowerCase(text.toStdString());
    const std::string expected = text.toLower().toStdString();
    if (lowered != expected && ++differences <= 10) {
      qWarning("U+%04X: %s, Qt gives %s", static_cast<unsigned>(code),
               lowered.c_str(), expected.c_str());
    }
  }
  QCOMPARE(differences, 0);
}

void WidgetsTest::editHeightFollowsItsFont() {
  forms::TForm form;
  forms::TEdit edit(form);
  edit.SetBounds({8, 8, 100, 20});
  QWidget* box = forms::Widget(edit);
  QCOMPARE(box->height(), QFontMetrics(box->font()).height() + 8);
  QFont larger = forms::Widget(form)->font();
  larger.setPixelSize(24);
  forms::Widget(form)->setFont(larger);
  QCOMPARE(box->height(), QFontMetrics(larger).height() + 8);
}

void WidgetsTest::captionsShowTheTitleAsDerived_data() {
  QTest::addColumn<QString>("caption");
  QTest::newRow("a [*] is not the modified-window mark") << "Next[*]year";
  QTest::newRow("a doubled [*][*] stays doubled") << "[*][*]";
  QTest::newRow("[*] alone") << "[*]";
  QTest::newRow("no mark") << "来年を求めるプログラム";
}

// What the window system is told, for a form and for the error box.
void WidgetsTest::captionsShowTheTitleAsDerived() {
  QFETCH(QString, caption);
  forms::TForm form;
  form.Peer().SetCaption(caption.toStdString());
  QWidget* window = forms::Widget(form);
  window->winId();
  QCOMPARE(window->windowHandle()->title(), caption);

  forms::ErrorBox box(caption, QStringLiteral("message"),
                      QGuiApplication::primaryScreen());
  box.winId();
  QCOMPARE(box.windowHandle()->title(), caption);
}

void WidgetsTest::aLeadingByteOrderMarkIsText() {
  forms::TForm form;
  forms::TEdit edit(form);
  edit.SetText("\uFEFF98");
  QCOMPARE(edit.Text(), std::string("\uFEFF98"));
}

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
