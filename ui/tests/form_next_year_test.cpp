// SPDX-License-Identifier: MIT

// The program's window driven through its top-level QWindow, the way the
// platform delivers a user's input, so that focus and modality apply.
#include "ui/form_next_year.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>

#include "forms/application.h"
#include "forms/form_description.h"
#include "forms/qt/error_box.h"
#include "forms/qt/form.h"
#include "forms/qt/widget.h"

using forms::ErrorBox;

namespace {

// Builds a fresh window for each test, sends it keys, mouse presses and pasted text, and compares
// the boxes, focus and painting with what is expected. A failed conversion opens a modal box that
// holds up the test's own call, so an ErrorBoxCloser has to exist before the action that fails.
// Its timer fires inside the box's loop, copies what is on show into a SeenBox and presses Return;
// the test's call then comes back and the copy can be checked. Focus carries over between steps:
// it starts in the upper box, and Shift+Tab moves it to the button.
struct SeenBox {
  QString caption;
  QString message;
  bool critical_icon = false;
  bool on_screen = false;
  bool blocks_main_window = false;
  bool mouse_grabbed = false;
  QString message_face;
  QString button_face;
};

// Waits for the next error box, notes what it shows, and closes it with OK
// as a user would: from a timer, because the box runs its own modal loop.
class ErrorBoxCloser {
 public:
  // Polling starts at once, since the test gets no chance to start it after the box is open.
  explicit ErrorBoxCloser(QWidget* main_window) : main_window_(main_window) {
    Poll();
  }

  // Stays empty if no box came up, so tests verify it before reading its members.
  std::optional<SeenBox> seen;
  // Reaches 1 at most: polling is not started again after a box is handled, and a second box needs
  // a second closer.
  int boxes = 0;

 private:
  void Poll() {
    QTimer::singleShot(5, [this] {
      auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) {
        // The 1000th look without a box is the last. At 5 ms apart that is at least five seconds
        // of running event loop.
        if (++polls_ < 1000) Poll();
        return;
      }
      ++boxes;
      SeenBox noted;
      noted.caption = box->windowTitle();
      noted.message = box->Message();
      const QStyle* style = box->style();
      const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
      // Pixmaps have no comparison by content, so both icons become images, drawn at the same
      // style-given size, and are compared by pixel.
      noted.critical_icon = box->Icon()->pixmap().toImage() ==
                            style->standardIcon(QStyle::SP_MessageBoxCritical)
                                .pixmap(size, size)
                                .toImage();
      noted.mouse_grabbed = QWidget::mouseGrabber() != nullptr;
      // QFontInfo gives the face really used for drawing, which can differ from the family the
      // font asks for.
      noted.message_face =
          QFontInfo(box->findChild<QTextEdit*>()->font()).family();
      noted.button_face = QFontInfo(box->OkButton()->font()).family();
      // The frame geometry takes in the title bar and borders, so a box whose frame hangs off the
      // usable screen area counts as off screen.
      noted.on_screen =
          box->screen()->availableGeometry().contains(box->frameGeometry());
      // A blocked window ignores input: Tab sent to it moves no focus.
      QWidget* focus_before = main_window_->focusWidget();
      QTest::keyClick(main_window_->windowHandle(), Qt::Key_Tab);
      noted.blocks_main_window = main_window_->focusWidget() == focus_before;
      seen = noted;
      // Comes last because it closes the box, and the readings above need it open.
      QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
  }

  QPointer<QWidget> main_window_;
  int polls_ = 0;
};

}  // namespace

class FormNextYearTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this slot once before the tests, and init and cleanup around each test and each
  // data row. A slot ending in _data supplies the rows for the test of the same name.
  void initTestCase();
  void init();
  void cleanup();

  void readsItsDescription();
  void returnHeldDownClicksOnce();
  void sentenceForTheYear_data();
  void sentenceForTheYear();
  void sameTextLeavesTheLowerBoxUntouched();
  void failureShowsTheErrorBoxAndChangesNothing();
  void typedTextIsNeverMarkup();
  void hostileTextIsQuotedExactly_data();
  void hostileTextIsQuotedExactly();
  void aTextPastTheToolkitsDefaultLimitIsKeptWhole();
  void severalFailuresEachShowABox();
  void errorBoxUsesTheWindowsFace();
  void anExceptionWithoutAMessageShowsTheProgramsText();
  void focusReturnsToTheButtonAfterTheBox();
  void onlyTheLeftButtonFocusesTheButton_data();
  void onlyTheLeftButtonFocusesTheButton();
  void noSelectionShowsWhileTheWindowIsInactive();
  void scrollsWhenSmallerThanTheControls();

 private:
  void Type(const QString& text);
  QWidget* Form() const { return forms::Widget(*form_); }
  // The handle exists once the window has been created natively, which the show() in init brings
  // about.
  QWindow* Window() const { return Form()->windowHandle(); }
  QLineEdit* ThisYear() const { return Edit(*form_->EditThisYear); }
  QLineEdit* NextYear() const { return Edit(*form_->EditNextYear); }
  QPushButton* Button() const {
    return qobject_cast<QPushButton*>(forms::Widget(*form_->ButtonNext));
  }
  static QLineEdit* Edit(const forms::TEdit& edit) {
    return qobject_cast<QLineEdit*>(forms::Widget(edit));
  }
  QWidget* Focused() const { return QApplication::focusWidget(); }
  // Where the box draws its caret, scrolled as the box last painted itself.
  static int CaretLeft(QLineEdit* box) {
    // QLineEdit works out its horizontal scroll while painting, so without an immediate repaint
    // the rectangle could reflect the scroll for the previous text.
    box->repaint();
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  }

  // Owns the form between init and cleanup; the widget accessors above hand out pointers that die
  // with it.
  std::unique_ptr<TFormNextYear> form_;
};

void FormNextYearTest::initTestCase() { forms::Application->Initialize(); }

void FormNextYearTest::init() {
  form_ = forms::CreateFormFromDescription<TFormNextYear>();
  Form()->show();
  Form()->activateWindow();
  // Key input and focus depend on an active window, and activation may arrive later than the
  // request. If the wait fails, the test itself is not run.
  QVERIFY(QTest::qWaitForWindowActive(Form()));
}

// Destroying the form here keeps text, focus and replaced handlers from reaching the next test.
void FormNextYearTest::cleanup() { form_.reset(); }

// Keys go to whichever widget has the focus, which right after init is the upper box.
void FormNextYearTest::Type(const QString& text) {
  QTest::keyClicks(QApplication::focusWidget(), text);
}

void FormNextYearTest::readsItsDescription() {
  QCOMPARE(Form()->objectName(), QStringLiteral("FormNextYear"));
  QCOMPARE(Form()->windowTitle(), QStringLiteral("来年を求めるプログラム"));
  QCOMPARE(Button()->text(), QStringLiteral("来年"));
  QVERIFY(ThisYear()->text().isEmpty());
  QVERIFY(NextYear()->text().isEmpty());
  QCOMPARE(ThisYear()->geometry(), QRect(16, 16, 121, 20));
  QCOMPARE(NextYear()->geometry(), QRect(16, 48, 121, 20));
  QCOMPARE(Button()->geometry(), QRect(152, 32, 75, 25));
  // The client area just encloses the controls: the button ends at 152 + 75 = 227 across and the
  // lower box at 48 + 20 = 68 down.
  QCOMPARE(static_cast<forms::FormWidget&>(form_->Peer()).Client()->size(),
           QSize(227, 68));
  // The offscreen platform draws a thin frame of its own; frame and client
  // area together keep the outer size.
  QCOMPARE(Form()->frameGeometry().size(), QSize(250, 108));
  QCOMPARE(Form()->font().pixelSize(), 12);
  QCOMPARE(QFontInfo(Form()->font()).family(), QStringLiteral("VL PGothic"));
  QCOMPARE(Form()->palette().color(QPalette::Window),
           Form()->palette().color(QPalette::Button));
  QVERIFY(!Button()->isDefault());
  QVERIFY(!Button()->autoDefault());
  // The first activation focuses the first control in tab order.
  QCOMPARE(Focused(), ThisYear());
}

void FormNextYearTest::returnHeldDownClicksOnce() {
  int handled = 0;
  // Takes the place of the form's own handler, so the presses are counted and no conversion runs.
  form_->ButtonNext->OnClick = [&](forms::TObject*) { ++handled; };
  Button()->setFocus(Qt::TabFocusReason);
  // One real press followed by two auto-repeats, as a held key delivers them. Counting repeats as
  // clicks would give 3.
  for (bool repeat : {false, true, true}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                    QStringLiteral("\r"), repeat);
    // Sent as a hand-made event because QTest's key functions cannot mark a press as an
    // auto-repeat.
    QApplication::sendEvent(Button(), &press);
  }
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                    QStringLiteral("\r"));
  QApplication::sendEvent(Button(), &release);
  QCOMPARE(handled, 1);
}

void FormNextYearTest::sentenceForTheYear_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("sentence");
  QTest::newRow("ordinary year") << "2026"
                                 << "来年は2027年です。";
  // Leading spaces and a $ for hexadecimal are accepted. $7FFFFFFF is 2147483647, the largest
  // 32-bit signed value, and one more wraps round to -2147483648.
  QTest::newRow("padded hexadecimal") << "  $7FFFFFFF"
                                      << "来年は-2147483648年です。";
  QTest::newRow("a sentence wider than the box shows its start")
      << "9999"
      << "来年は10000年です。";
  QTest::newRow("the widest sentence shows its start")
      << "2147483647"
      << "来年は-2147483648年です。";
}

void FormNextYearTest::sentenceForTheYear() {
  QFETCH(QString, typed);
  QFETCH(QString, sentence);
  // Measured while the lower box is empty, when the caret stands at the left edge; the same
  // position afterwards means the text is not scrolled.
  const int start = CaretLeft(NextYear());
  Type(typed);
  // Events sent to the window take window coordinates, so the button's centre (37, 12) becomes
  // (189, 44).
  QTest::mouseClick(Window(), Qt::LeftButton, {},
                    Button()->mapTo(Form(), Button()->rect().center()));
  QCOMPARE(NextYear()->text(), sentence);
  QCOMPARE(ThisYear()->text(), typed);
  // The new text shows from its first character, the caret before it.
  QCOMPARE(NextYear()->cursorPosition(), 0);
  QCOMPARE(CaretLeft(NextYear()), start);
  // After an activation the focus stays on the button.
  QCOMPARE(Focused(), Button());
}

void FormNextYearTest::sameTextLeavesTheLowerBoxUntouched() {
  Type(QStringLiteral("98"));
  // Shift+Tab from the first control wraps round to the last, the button, where Return clicks it.
  QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(Window(), Qt::Key_Return);
  QCOMPARE(NextYear()->text(), QStringLiteral("来年は99年です。"));

  // The user edits the lower box and leaves a caret and selection in it.
  QTest::keyClick(Window(), Qt::Key_Left);
  QCOMPARE(Focused(), NextYear());
  QTest::keyClick(Window(), Qt::Key_End);
  // Typing a letter and deleting it leaves the sentence as it was but gives the box an undo
  // history to lose.
  QTest::keyClicks(Focused(), QStringLiteral("x"));
  QTest::keyClick(Window(), Qt::Key_Backspace);
  // Position 3 is just after the three characters before the number, so two characters select the
  // 99.
  NextYear()->setSelection(3, 2);
  const bool undo_available = NextYear()->isUndoAvailable();
  QVERIFY(undo_available);

  // Produces the sentence the box already holds. QLineEdit's own setText would drop the selection
  // and the undo history even for equal text, so the checks below show that no such call was made.
  form_->ButtonNext->Click();
  QCOMPARE(NextYear()->text(), QStringLiteral("来年は99年です。"));
  QCOMPARE(NextYear()->selectionStart(), 3);
  QCOMPARE(NextYear()->selectedText(), QStringLiteral("99"));
  QCOMPARE(NextYear()->isUndoAvailable(), undo_available);

  // Text typed into the lower box is replaced whole by the next success.
  NextYear()->setText(QStringLiteral("mine"));
  form_->ButtonNext->Click();
  QCOMPARE(NextYear()->text(), QStringLiteral("来年は99年です。"));
}

void FormNextYearTest::failureShowsTheErrorBoxAndChangesNothing() {
  Type(QStringLiteral("2026"));
  // A success first, so that the lower box holds a sentence the failure could wrongly clear.
  form_->ButtonNext->Click();
  // The trailing space makes this fail, although leading spaces are accepted.
  ThisYear()->setText(QStringLiteral("98 "));

  // Whatever held the mouse is made to let go before the box appears.
  ThisYear()->grabMouse();
  ErrorBoxCloser closer(Form());
  QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
  // Does not return until the closer has dismissed the box, so its notes are complete on the next
  // line.
  QTest::keyClick(Window(), Qt::Key_Return);

  QCOMPARE(closer.boxes, 1);
  QVERIFY(closer.seen);
  QVERIFY(!closer.seen->mouse_grabbed);
  QCOMPARE(closer.seen->caption,
           QString::fromStdString(forms::Application->Title()));
  QCOMPARE(closer.seen->message, QStringLiteral("'98 ' は整数ではありません."));
  QVERIFY(closer.seen->blocks_main_window);
  QVERIFY(closer.seen->critical_icon);
  QVERIFY(closer.seen->on_screen);
  QCOMPARE(ThisYear()->text(), QStringLiteral("98 "));
  QCOMPARE(NextYear()->text(), QStringLiteral("来年は2027年です。"));

  // The failure leaves no trace: the next success shows its sentence.
  ThisYear()->setText(QStringLiteral("-1"));
  // Space reaches the button because the focus is back on it after the box; -1 + 1 gives the year
  // 0.
  QTest::keyClick(Window(), Qt::Key_Space);
  QCOMPARE(NextYear()->text(), QStringLiteral("来年は0年です。"));
}

void FormNextYearTest::typedTextIsNeverMarkup() {
  // Mixes tags, an entity, printf specifiers and braces: rendering as rich text or use as a format
  // string would alter at least one of them.
  const QString typed = QStringLiteral("<b>1</b> a < b &amp; %s %n {}");
  ThisYear()->setText(typed);
  ErrorBoxCloser closer(Form());
  form_->ButtonNext->Click();
  QVERIFY(closer.seen);
  QCOMPARE(closer.seen->message,
           u'\'' + typed + QStringLiteral("' は整数ではありません."));
}

void FormNextYearTest::hostileTextIsQuotedExactly_data() {
  QTest::addColumn<QString>("pasted");
  QTest::newRow("markup") << "<b>1</b><img src=x><script>x</script>";
  QTest::newRow("format specifiers") << "%s%d%n%x%p{}{0}%%";
  // Digits alone, yet far too large for an integer, so the conversion fails and the message has to
  // carry the whole text.
  QTest::newRow("the box's whole capacity of 32767 characters")
      << QString(32767, u'9');
  QTest::newRow("control characters") << QStringLiteral("\t1\x01\x1b[31m\x7f");
  QTest::newRow("right-to-left marks")
      << QString::fromUtf8("\u202E2026\u200F\u061C");
  QTest::newRow("emoji") << QString::fromUtf8("😀👨‍👩‍👧2026");
  QTest::newRow("pasted lines") << "2026\n2027\r\n2028";
  // The NUL is joined on as a QChar because a QString keeps its length apart from its content; a
  // message handled as a C string would stop after 19.
  QTest::newRow("a NUL, and the text after it")
      << QStringLiteral("19") + QChar(u'\0') + QStringLiteral("98");
}

// Pasted as a user pastes it; the box quotes exactly what the upper box then
// holds, stays on the screen, and the window goes on working.
void FormNextYearTest::hostileTextIsQuotedExactly() {
  QFETCH(QString, pasted);
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keySequence(Window(), QKeySequence::Paste);
  // The expected message uses what the box holds and not what was pasted, since a single-line box
  // may change line breaks on the way in.
  const QString held = ThisYear()->text();
  // An empty box fails to convert too, so without this check a paste that did nothing would still
  // pass.
  QVERIFY(!held.isEmpty());

  ErrorBoxCloser closer(Form());
  QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(Window(), Qt::Key_Return);
  QVERIFY(closer.seen);
  QCOMPARE(closer.seen->message,
           u'\'' + held + QStringLiteral("' は整数ではありません."));
  QVERIFY(closer.seen->on_screen);

  ThisYear()->setText(QStringLiteral("1"));
  // The focus is still on the button after the box, so Return clicks it without another Shift+Tab.
  QTest::keyClick(Window(), Qt::Key_Return);
  QCOMPARE(NextYear()->text(), QStringLiteral("来年は2年です。"));
}

// The program sets no limit: Qt's default of 32,767 would cut a paste short.
void FormNextYearTest::aTextPastTheToolkitsDefaultLimitIsKeptWhole() {
  const QString pasted(100000, u'9');
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keySequence(Window(), QKeySequence::Paste);
  QCOMPARE(ThisYear()->text().size(), pasted.size());
  // Typing has to get past the default limit as well as pasting: the length goes from 100000 to
  // 100001.
  Type(QStringLiteral("8"));
  QCOMPARE(ThisYear()->text().size(), pasted.size() + 1);
}

void FormNextYearTest::severalFailuresEachShowABox() {
  ErrorBoxCloser closer(Form());
  QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(Window(), Qt::Key_Return);
  QCOMPARE(closer.boxes, 1);
  // Empty text is a failure like any other, quoted as two adjacent apostrophes.
  QCOMPARE(closer.seen->message, QStringLiteral("'' は整数ではありません."));

  // The first closer stopped polling after its box; without a new one this box would stay open and
  // block the test.
  ErrorBoxCloser second(Form());
  QTest::keyClick(Window(), Qt::Key_Space);
  QCOMPARE(second.boxes, 1);
  QVERIFY(NextYear()->text().isEmpty());
}

// Whatever face the desktop's default font is in the user's language, the
// box draws its message and its button in the window's.
void FormNextYearTest::errorBoxUsesTheWindowsFace() {
  ErrorBoxCloser closer(Form());
  // The upper box is still empty, which is enough to make the conversion fail.
  form_->ButtonNext->Click();
  QVERIFY(closer.seen);
  const QString window_face = QFontInfo(ThisYear()->font()).family();
  QCOMPARE(closer.seen->message_face, window_face);
  QCOMPARE(closer.seen->button_face, window_face);
}

// The text comes from the program's application description, not from the
// layer.
void FormNextYearTest::anExceptionWithoutAMessageShowsTheProgramsText() {
  ErrorBoxCloser closer(Form());
  try {
    // An int carries no message and is not derived from std::exception.
    throw 42;
  } catch (...) {
    // Has to be called inside the handler: it takes no argument, and the thrown value is the
    // current exception only there.
    forms::Application->HandleException();
  }
  QVERIFY(closer.seen);
  QCOMPARE(closer.seen->message, QStringLiteral("不明な例外が発生しました."));
}

void FormNextYearTest::focusReturnsToTheButtonAfterTheBox() {
  ThisYear()->insert(QStringLiteral("平成"));
  ErrorBoxCloser closer(Form());
  QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(Window(), Qt::Key_Return);
  QVERIFY(closer.seen);
  QCOMPARE(closer.seen->message,
           QStringLiteral("'平成' は整数ではありません."));

  // The window may become active again some time after the box has closed, so focus is read after
  // a wait.
  QVERIFY(QTest::qWaitForWindowActive(Form()));
  QCOMPARE(Focused(), Button());
  // QLineEdit selects its whole text when Tab brings it the focus, so a selection here would hint
  // that focus had passed through the upper box.
  QVERIFY(!ThisYear()->hasSelectedText());
  QCOMPARE(ThisYear()->text(), QStringLiteral("平成"));
}

void FormNextYearTest::onlyTheLeftButtonFocusesTheButton_data() {
  QTest::addColumn<Qt::MouseButton>("mouse_button");
  QTest::addColumn<bool>("focuses");
  QTest::newRow("the left button focuses it") << Qt::LeftButton << true;
  QTest::newRow("the right button leaves the focus where it is")
      << Qt::RightButton << false;
  QTest::newRow("the middle button leaves the focus where it is")
      << Qt::MiddleButton << false;
}

void FormNextYearTest::onlyTheLeftButtonFocusesTheButton() {
  QFETCH(Qt::MouseButton, mouse_button);
  QFETCH(bool, focuses);
  // The rows that expect no change mean something only if the focus starts away from the button.
  QCOMPARE(Focused(), ThisYear());
  const QPoint centre = Button()->mapTo(Form(), Button()->rect().center());
  // The pointer is moved over the button before the first picture, so that a hover effect cannot
  // make the two pictures differ.
  QTest::mouseMove(Window(), centre);
  const QImage unfocused = Button()->grab().toImage();
  QTest::mousePress(Window(), mouse_button, {}, centre);
  QCOMPARE(Focused(), focuses ? static_cast<QWidget*>(Button()) : ThisYear());
  // Nor does the button draw a focus or default-button frame.
  if (!focuses) QCOMPARE(Button()->grab().toImage(), unfocused);
  // Released off the button, which then does not click.
  QTest::mouseRelease(Window(), mouse_button, {}, QPoint(1, 1));
}

void FormNextYearTest::noSelectionShowsWhileTheWindowIsInactive() {
  ThisYear()->setText(QStringLiteral("2026"));
  ThisYear()->selectAll();
  // The active group's colour is looked up once and kept, so both calls search for the same
  // colour.
  const QColor highlight =
      ThisYear()->palette().color(QPalette::Active, QPalette::Highlight);
  // Paints the box into an image and looks for one pixel of exactly the highlight colour.
  auto shows_highlight = [&] {
    const QImage image = ThisYear()->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == highlight) return true;
      }
    }
    return false;
  };
  // Shows that the search can find a highlight; otherwise the negative check below would prove
  // nothing.
  QVERIFY(shows_highlight());

  QWidget other;
  other.show();
  other.activateWindow();
  // The highlight may go only when the activation has really moved, so the second picture waits
  // for it.
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QVERIFY(!shows_highlight());
  // The selection itself is kept for when the window comes back.
  QCOMPARE(ThisYear()->selectedText(), QStringLiteral("2026"));
}

void FormNextYearTest::scrollsWhenSmallerThanTheControls() {
  auto* scroll_area = Form()->findChild<QScrollArea*>();
  QVERIFY(scroll_area);
  QVERIFY(!scroll_area->horizontalScrollBar()->isVisible());
  QVERIFY(!scroll_area->verticalScrollBar()->isVisible());

  // Smaller than the 227 by 68 client area both ways, so both scroll bars are needed.
  Form()->resize(120, 50);
  // Retries while events are processed, as the bars may follow the resize only after the layout
  // has caught up.
  QTRY_VERIFY(scroll_area->horizontalScrollBar()->isVisible());
  QVERIFY(scroll_area->verticalScrollBar()->isVisible());
  // Tab to a control out of view scrolls it into view; the controls keep
  // their places on the client area.
  QTest::keyClick(Window(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(Focused(), Button());
  // The button starts at 152, beyond a window 120 wide, so it cannot be in view without scrolling
  // to the right.
  QVERIFY(scroll_area->horizontalScrollBar()->value() > 0);
  // The position is relative to the button's parent, which is what scrolling moves, so it stays
  // the same.
  QCOMPARE(Button()->pos(), QPoint(152, 32));

  Form()->resize(400, 200);
  QTRY_VERIFY(!scroll_area->horizontalScrollBar()->isVisible());
  QVERIFY(!scroll_area->verticalScrollBar()->isVisible());
  // Measured from the form this time: matching the unscrolled position shows that the earlier
  // scroll offset is gone.
  QCOMPARE(Button()->mapTo(Form(), QPoint(0, 0)), QPoint(152, 32));
}

// Supplies main, which creates the QApplication and runs the slots. The include below brings in
// the meta-object code that a Q_OBJECT class defined in a source file needs.
QTEST_MAIN(FormNextYearTest)
#include "form_next_year_test.moc"
