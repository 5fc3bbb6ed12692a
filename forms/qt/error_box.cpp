// SPDX-License-Identifier: MIT

#include "forms/qt/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "forms/long_text_layout.h"
#include "forms/qt/accessible_role.h"
#include "forms/qt/form.h"
#include "forms/qt/long_text_view.h"
#include "forms/qt/widget.h"
#include "forms/widgetset.h"

namespace forms {
namespace {

// Assistive technology announces the box as an alert, as it does the
// desktop's own message boxes, rather than as an ordinary dialog.
[[maybe_unused]] const bool kErrorBoxRoleSet =
    SetAccessibleRole(ErrorBox::staticMetaObject, QAccessible::AlertMessage);

// A longer message is shown by a view of the program's own, which lays it
// out in good time: a text document takes tens of seconds for a million
// characters.
constexpr qsizetype kLongestLaidOutText = 65536;

// Room beside the caption for the window manager's buttons.
constexpr int kCaptionAllowance = 50;

}  // namespace

ErrorBox::ErrorBox(const QString& caption, const QString& message,
                   QScreen* screen, const QStringList& families)
    : caption_(caption),
      message_(message),
      icon_(new QLabel(this)),
      ok_(new QPushButton(this)) {
  if (!families.isEmpty()) {
    QFont face = font();
    face.setFamilies(families);
    setFont(face);
  }
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(LiteralWindowTitle(caption));
  setAccessibleDescription(message);
  setModal(true);
  if (screen) setScreen(screen);

  const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  icon_->setPixmap(style()
                       ->standardIcon(QStyle::SP_MessageBoxCritical)
                       .pixmap(icon_size, icon_size));
  icon_->setAlignment(Qt::AlignTop);

  const QRect available =
      (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
  const Size limits =
      MessageTextLimits({available.width(), available.height()});
  const int maximum_width = limits.width;
  const int maximum_height = limits.height;
  // Like the desktop's message boxes, the box is wide enough for its caption.
  const int caption_width =
      QFontMetrics(font()).horizontalAdvance(caption) + kCaptionAllowance;
  if (message.size() > kLongestLaidOutText) {
    auto* view = new LongTextView(message, this);
    text_area_ = view;
    const LongTextFit fit =
        FitLongText(limits, view->LineHeight(),
                    view->verticalScrollBar()->sizeHint().width(),
                    [view](int width) { return view->Wrap(width); });
    view->setFixedSize(
        std::min(std::max(fit.wrapped.widest, caption_width), maximum_width) +
            fit.scroll_bar,
        fit.height);
  } else {
    // A read-only text view rather than a label: a label cannot break a word
    // that is wider than the screen, and it cannot scroll.
    text_ = new QTextEdit(this);
    text_area_ = text_;
    text_->setReadOnly(true);
    text_->setAcceptRichText(false);
    text_->setPlainText(message);
    // The paragraph runs from left to right whatever the message begins with,
    // as the desktop's message boxes lay theirs out; a right-to-left word
    // within it still reads as typed.
    QTextOption paragraph = text_->document()->defaultTextOption();
    paragraph.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    paragraph.setTextDirection(Qt::LeftToRight);
    text_->document()->setDefaultTextOption(paragraph);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->viewport()->setAutoFillBackground(false);
    text_->document()->setDocumentMargin(0);

    // Measured on a document of its own: the view's document follows the
    // view's width, which is what is being worked out here.
    QTextDocument measure;
    measure.setDefaultFont(text_->font());
    measure.setDocumentMargin(0);
    measure.setDefaultTextOption(paragraph);
    measure.setPlainText(message);
    const int natural_width =
        static_cast<int>(std::ceil(measure.idealWidth())) + 1;
    const int width =
        std::clamp(std::max(natural_width, caption_width), 1, maximum_width);
    measure.setTextWidth(width);
    const int natural_height =
        static_cast<int>(std::ceil(measure.size().height()));
    const bool scrolls = natural_height > maximum_height;
    text_->setFixedSize(
        width + (scrolls ? text_->verticalScrollBar()->sizeHint().width() : 0),
        std::min(natural_height, maximum_height));
  }

  ok_->setText(QDialogButtonBox::tr("OK"));
  ok_->setDefault(true);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* body = new QHBoxLayout;
  body->addWidget(icon_, 0, Qt::AlignTop);
  body->addWidget(text_area_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  ok_->setFocus();
}

QString ErrorBox::ClipboardText() const {
  const QString line = QStringLiteral("---------------------------\n");
  return line + caption_ + u'\n' + line + Message() + u'\n' + line +
         ok_->text().remove(u'&') + QStringLiteral("   \n") + line;
}

void ErrorBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void ErrorBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QString selected = text_ ? text_->textCursor().selectedText() : QString();
    QGuiApplication::clipboard()->setText(
        selected.isEmpty()
            ? ClipboardText()
            : selected.replace(QChar::ParagraphSeparator, u'\n'));
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace forms

namespace forms::widgetset {
namespace {

// The face of the program's windows, which the box shares, as the
// desktop's default may be one of another look (in a Japanese session a
// fixed-pitch one): the active window's, else the first form's.
QStringList FormFamilies(QWidget* active) {
  if (qobject_cast<FormWidget*>(active)) return active->font().families();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<FormWidget*>(window)) return window->font().families();
  }
  return {};
}

}  // namespace

void ShowErrorBox(std::string_view caption, std::string_view message) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();

  const QPointer<QWidget> active = QApplication::activeWindow();
  QScreen* screen =
      active ? active->screen() : QGuiApplication::primaryScreen();

  // No parent: the box belongs to the application, not to the main window,
  // and the application-wide modality blocks every window.
  ErrorBox box(FromUtf8(caption), FromUtf8(message), screen,
               FormFamilies(active));
  box.setWindowModality(Qt::ApplicationModal);
  box.adjustSize();
  box.move(screen->availableGeometry().center() - box.rect().center());
  box.exec();

  if (active) active->activateWindow();
}

}  // namespace forms::widgetset
