// SPDX-License-Identifier: MIT

// The error box on its own: plain text, its size on the screen, and Ctrl+C.
#include "forms/qt/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "forms/qt/long_text_view.h"

// Builds error boxes on the primary screen and checks them through the widgets found inside and
// through key presses sent to the window. Each _data function supplies the rows for the test of
// the same name, which runs once per row. A message is held either by a QTextEdit or, when it is
// too long for a document, by a LongTextView; the size test alone allows for both. Tests that
// depend on geometry or keys show the box and wait for its exposure first.
class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTextExactly_data();
  void showsTextExactly();
  void staysOnTheScreen_data();
  void staysOnTheScreen();
  void paragraphRunsLeftToRight_data();
  void paragraphRunsLeftToRight();
  void copiesItselfWithCtrlC();
  void escapeCloses();
};

namespace {

// Null when the box holds no QTextEdit, so a test with very long messages must check the result
// before using it.
QTextEdit* TextOf(const forms::ErrorBox& box) {
  return box.findChild<QTextEdit*>();
}

}  // namespace

void ErrorBoxTest::showsTextExactly_data() {
  QTest::addColumn<QString>("message");
  QTest::newRow("markup") << "'<b>1</b>' は整数ではありません.";
  QTest::newRow("a comparison that looks like a tag")
      << "'a < b' は整数ではありません.";
  // Read as rich text, the entity would come back as a bare ampersand, five characters turned into
  // one.
  QTest::newRow("an entity") << "'&amp;' は整数ではありません.";
  // The mark is invisible and the emoji takes two UTF-16 units; a loss of either shows up in the
  // comparison, not to the eye.
  QTest::newRow("right-to-left mark and emoji")
      << QString::fromUtf8("'\u200F😀' は整数ではありません.");
}

void ErrorBoxTest::showsTextExactly() {
  QFETCH(QString, message);
  forms::ErrorBox box(QStringLiteral("Caption"), message,
                      QGuiApplication::primaryScreen());
  QCOMPARE(TextOf(box)->toPlainText(), message);
  QCOMPARE(box.windowTitle(), QStringLiteral("Caption"));
  QCOMPARE(box.findChildren<QPushButton*>().size(), 1);
  QVERIFY(box.OkButton()->isDefault());
}

void ErrorBoxTest::staysOnTheScreen_data() {
  QTest::addColumn<QString>("message");
  QTest::newRow("short") << "'98 ' は整数ではありません.";
  // The nines offer no blank to break at, so this fits the screen only if the word itself is
  // broken.
  QTest::newRow("one unbroken word of 32767 characters")
      << u'\'' + QString(32767, u'9') +
             QStringLiteral("' は整数ではありません.");
  // A single paragraph of 30000 characters with a blank after each word, where the next row has
  // 3000 short paragraphs instead.
  QTest::newRow("thousands of words") << QStringLiteral("word ").repeated(6000);
  QTest::newRow("thousands of lines")
      << QStringLiteral("line\n").repeated(3000);
  QTest::newRow("a million characters")
      << u'\'' + QString(1000000, u'9') +
             QStringLiteral("' は整数ではありません.");
}

void ErrorBoxTest::staysOnTheScreen() {
  QFETCH(QString, message);
  QScreen* screen = QGuiApplication::primaryScreen();
  forms::ErrorBox box(QStringLiteral("Caption"), message, screen);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));

  const QRect available = screen->availableGeometry();
  QVERIFY(box.width() <= available.width());
  QVERIFY(box.height() <= available.height());
  QVERIFY(box.OkButton()->isVisible());
  // The button's own position is relative to its parent widget, so its corner is mapped into the
  // box's coordinates before the two rectangles are compared.
  QVERIFY(box.rect().contains(QRect(box.OkButton()->mapTo(&box, QPoint(0, 0)),
                                    box.OkButton()->size())));

  // Every line fits the width, and what does not fit the height scrolls.
  QTextEdit* text = TextOf(box);
  if (!text) {
    // Too long to lay out as a document: the box's own view shows it.
    auto* view = box.findChild<forms::LongTextView*>();
    QVERIFY(view);
    QCOMPARE(view->Text(), message);
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    return;
  }
  // The document's width is fractional and the viewport's a whole number of pixels, hence the
  // tolerance of one pixel.
  QVERIFY(text->document()->size().width() <= text->viewport()->width() + 1);
  const int hidden = text->verticalScrollBar()->maximum();
  // Holds in both directions: a document of 300 in a viewport of 200 must leave something to
  // scroll, and one of 150 must leave nothing.
  QCOMPARE(hidden > 0,
           text->document()->size().height() > text->viewport()->height());
}

void ErrorBoxTest::paragraphRunsLeftToRight_data() {
  QTest::addColumn<QString>("word");
  QTest::newRow("Hebrew") << QStringLiteral("שלום");
  QTest::newRow("Arabic") << QStringLiteral("مرحبا");
  QTest::newRow("Latin") << QStringLiteral("Shalom");
}

// Whatever the quoted text begins with, the sentence runs from left to right
// and ends at the right; a right-to-left word within it still reads from
// right to left, as typed.
void ErrorBoxTest::paragraphRunsLeftToRight() {
  QFETCH(QString, word);
  const QString message =
      u'\'' + word + QStringLiteral("' は整数ではありません.");
  forms::ErrorBox box(QStringLiteral("Caption"), message,
                      QGuiApplication::primaryScreen());
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QTextEdit* text = TextOf(box);
  // Gives the horizontal place of the cursor before the character at `position`. Only x is
  // compared, so the message has to fit on one line for the comparisons to mean anything.
  auto left_of = [&](int position) {
    QTextCursor cursor(text->document());
    cursor.setPosition(position);
    return text->cursorRect(cursor).left();
  };
  QVERIFY2(left_of(0) < left_of(message.size()),
           "the full stop is not at the right end");
  const bool reads_right_to_left = word.isRightToLeft();
  // The opening quote is at 0, so position 2 follows the word's first letter and word.size()
  // precedes its last: 2 and 4 for a word of four letters. In a right-to-left word the earlier
  // position lies further right. A word needs at least three letters, or the two positions would
  // not be in that order.
  QCOMPARE(left_of(2) > left_of(word.size()), reads_right_to_left);
}

void ErrorBoxTest::copiesItselfWithCtrlC() {
  forms::ErrorBox box(QStringLiteral("Nextyear"),
                      QStringLiteral("'平成' は整数ではありません."),
                      QGuiApplication::primaryScreen());
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  // Emptied first, so that text left by an earlier copy cannot satisfy the comparison.
  QGuiApplication::clipboard()->clear();
  // Sent to the window rather than to a chosen widget, so the copy has to work with whatever has
  // the focus when the box opens.
  QTest::keySequence(box.windowHandle(), QKeySequence::Copy);
  QCOMPARE(QGuiApplication::clipboard()->text(),
           QStringLiteral("---------------------------\n"
                          "Nextyear\n"
                          "---------------------------\n"
                          "'平成' は整数ではありません.\n"
                          "---------------------------\n"
                          "OK   \n"
                          "---------------------------\n"));
  // Copying must leave the box open.
  QVERIFY(box.isVisible());
}

void ErrorBoxTest::escapeCloses() {
  forms::ErrorBox box(QStringLiteral("Caption"), QStringLiteral("Message."),
                      QGuiApplication::primaryScreen());
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  QTest::keyClick(box.windowHandle(), Qt::Key_Escape);
  // Checked without waiting: the box has to be hidden by the time the key click has been handled.
  QVERIFY(!box.isVisible());
}

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
