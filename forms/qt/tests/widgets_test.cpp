// SPDX-License-Identifier: MIT

// What the Qt backend adds to the layer's rules: Unicode lower-casing for
// the title, captions and texts shown as given, and edit boxes whose height
// follows their font.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "forms/edit.h"
#include "forms/form.h"
#include "forms/qt/error_box.h"
#include "forms/qt/widget.h"
#include "forms/widgetset.h"

class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void lowerCaseFollowsUnicode_data();
  void lowerCaseFollowsUnicode();
  void editHeightFollowsItsFont();
  void captionsShowTheTitleAsDerived_data();
  void captionsShowTheTitleAsDerived();
  void aLeadingByteOrderMarkIsText();
};

void WidgetsTest::lowerCaseFollowsUnicode_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("lowered");
  QTest::newRow("ASCII") << "TOOL"
                         << "tool";
  QTest::newRow("Latin letters with diacritics") << "ÄÖÜ"
                                                 << "äöü";
  QTest::newRow("full-width letters") << "ＡＢＣ"
                                      << "ａｂｃ";
  QTest::newRow("letters outside the BMP")
      << QString::fromUtf8("\U0001D400\U00010400")
      << QString::fromUtf8("\U0001D400\U00010428");
  QTest::newRow("Japanese unchanged") << "来年"
                                      << "来年";
}

void WidgetsTest::lowerCaseFollowsUnicode() {
  QFETCH(QString, text);
  QFETCH(QString, lowered);
  QCOMPARE(
      QString::fromStdString(forms::widgetset::LowerCase(text.toStdString())),
      lowered);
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
