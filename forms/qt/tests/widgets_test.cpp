// SPDX-License-Identifier: MIT

// What the Qt backend adds to the layer's rules: Unicode lower-casing for
// the title, and edit boxes whose height follows their font.
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "forms/edit.h"
#include "forms/form.h"
#include "forms/qt/widget.h"
#include "forms/widgetset.h"

class WidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void lowerCaseFollowsUnicode_data();
  void lowerCaseFollowsUnicode();
  void editHeightFollowsItsFont();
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

QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
