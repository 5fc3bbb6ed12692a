// SPDX-License-Identifier: MIT

#include "forms/qt/form.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "forms/qt/accessible_role.h"
#include "forms/qt/widget.h"
#include "forms/qt/window_manager_nudge.h"
#include "forms/show_request.h"

namespace forms {
namespace {

// Scrolls with its scroll bars and the mouse wheel only: keys that a control
// leaves unused must not move the client area under the user.
class ClientScrollArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

 protected:
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

// A form is an application window to assistive technology, which Qt would
// otherwise report as a plain filler for a bare top-level widget.
[[maybe_unused]] const bool kFormRoleSet =
    SetAccessibleRole(FormWidget::staticMetaObject, QAccessible::Window);

constexpr Qt::WindowStates kNotNormal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

QPalette::ColorRole RoleOf(SystemColour colour) {
  switch (colour) {
    case SystemColour::ButtonFace:
      return QPalette::Button;
    case SystemColour::ButtonText:
      return QPalette::ButtonText;
    case SystemColour::Window:
      return QPalette::Base;
    case SystemColour::WindowText:
      break;
  }
  return QPalette::WindowText;
}

// The key of `event` as the layer names it.
KeyPress Reported(const QKeyEvent& event) {
  KeyPress key;
  switch (event.key()) {
    case Qt::Key_Backtab:
    case Qt::Key_Tab:
      key.key = Key::Tab;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      key.key = Key::Return;
      break;
    case Qt::Key_Space:
      key.key = Key::Space;
      break;
    case Qt::Key_Left:
      key.key = Key::Left;
      break;
    case Qt::Key_Right:
      key.key = Key::Right;
      break;
    case Qt::Key_Up:
      key.key = Key::Up;
      break;
    case Qt::Key_Down:
      key.key = Key::Down;
      break;
    default:
      break;
  }
  key.shift = event.modifiers() & Qt::ShiftModifier;
  key.control = event.modifiers() & Qt::ControlModifier;
  key.alt = event.modifiers() & Qt::AltModifier;
  key.repeated = event.isAutoRepeat();
  return key;
}

}  // namespace

namespace widgetset {

std::unique_ptr<FormPeer> CreateFormPeer(FormOwner& owner) {
  return std::make_unique<FormWidget>(owner);
}

}  // namespace widgetset

bool ReportKeyPress(QWidget& receiver, QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  auto* form = dynamic_cast<FormWidget*>(receiver.window());
  // The X11 window manager takes its own shortcuts before Qt sees a key, so
  // a key left to the system is used up here.
  if (!form || form->Owner().KeyPressed(Reported(
                   static_cast<const QKeyEvent&>(event))) == KeyUse::Toolkit) {
    return false;
  }
  event.accept();
  return true;
}

FormWidget::FormWidget(FormOwner& owner)
    : owner_(owner),
      scroll_area_(new ClientScrollArea(this)),
      client_(new QWidget) {
  scroll_area_->setFrameShape(QFrame::NoFrame);
  scroll_area_->setFocusPolicy(Qt::NoFocus);
  scroll_area_->setWidgetResizable(false);
  scroll_area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll_area_->setWidget(client_);
  // The window can shrink to its caption bar: the scroll area's own minimum,
  // room for both scroll bars, would otherwise become the window's.
  scroll_area_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_area_);
}

FormWidget::~FormWidget() = default;

void FormWidget::SetName(std::string_view name) {
  setObjectName(FromUtf8(name));
}

void FormWidget::SetCaption(std::string_view caption) {
  setWindowTitle(LiteralWindowTitle(FromUtf8(caption)));
}

void FormWidget::Move(Point position) { move(position.x, position.y); }

void FormWidget::SetOuterSize(Size size) {
  outer_size_ = QSize(size.width, size.height);
  fitted_to_frame_ = false;
  resize(outer_size_);
  FitToFrame();
}

void FormWidget::SetColour(SystemColour colour) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window,
                   colours.color(QPalette::Active, RoleOf(colour)));
  setPalette(colours);
}

void FormWidget::SetFont(const Font& font) {
  QFont chosen = this->font();
  QStringList families = {FromUtf8(font.face)};
  for (const std::string& fallback : font.fallbacks) {
    families += FromUtf8(fallback);
  }
  chosen.setFamilies(families);
  chosen.setPixelSize(font.height);
  chosen.setBold(font.bold);
  chosen.setItalic(font.italic);
  chosen.setUnderline(font.underline);
  chosen.setStrikeOut(font.strike_out);
  setFont(chosen);
  QPalette colours = palette();
  const QColor text = colours.color(QPalette::Active, RoleOf(font.colour));
  colours.setColor(QPalette::WindowText, text);
  colours.setColor(QPalette::Text, text);
  setPalette(colours);
}

int FormWidget::TextHeight() const {
  return std::max(1, QFontInfo(font()).pixelSize());
}

void FormWidget::SetControls(const std::vector<ControlPeer*>& controls) {
  controls_.clear();
  for (ControlPeer* control : controls) controls_.push_back(Widget(*control));
  for (std::size_t i = 1; i < controls_.size(); ++i) {
    setTabOrder(controls_[i - 1], controls_[i]);
  }
  FitClientToControls();
}

// Qt's own reasons would make a box select its text by itself, which is the
// layer's to ask for.
void FormWidget::Focus(ControlPeer& control) {
  QWidget* widget = Widget(control);
  widget->setFocus(Qt::OtherFocusReason);
  scroll_area_->ensureWidgetVisible(widget, 0, 0);
}

void FormWidget::Show(int show_request) {
  switch (ShowStateForRequest(show_request)) {
    case ShowState::Maximized:
      showMaximized();
      NudgeWindowManagerUntilMapped(*this);
      break;
    case ShowState::MinimizedWithoutActivating:
      setAttribute(Qt::WA_ShowWithoutActivating);
      showMinimized();
      // Later showings, after a restore, activate as usual.
      setAttribute(Qt::WA_ShowWithoutActivating, false);
      break;
    case ShowState::Normal:
      show();
      NudgeWindowManagerUntilMapped(*this);
      break;
  }
}

void FormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  owner_.Closed();
}

bool FormWidget::event(QEvent* event) {
  if (ReportKeyPress(*this, *event)) return true;
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::WindowActivate:
      if (!(windowState() & Qt::WindowMinimized)) owner_.Activated();
      FitToFrame();
      break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      FitToFrame();
      break;
    case QEvent::FontChange:
      FitClientToControls();
      break;
    default:
      break;
  }
  return handled;
}

// The tab cycle is the layer's: Qt moves no focus by itself.
bool FormWidget::focusNextPrevChild(bool) { return true; }

void FormWidget::FitClientToControls() {
  QRect extent(0, 0, 0, 0);
  for (QWidget* control : controls_) extent |= control->geometry();
  client_->setFixedSize(extent.right() + 1, extent.bottom() + 1);
}

// The window manager's frame is known only once it has framed the window;
// the client area then shrinks so that frame and client together keep the
// outer size. A maximised or minimised window waits until it is restored.
void FormWidget::FitToFrame() {
  if (fitted_to_frame_ || outer_size_.isEmpty() || !isVisible() ||
      (windowState() & kNotNormal) || !windowHandle()) {
    return;
  }
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  fitted_to_frame_ = true;
  resize(outer_size_.shrunkBy(frame));
}

QWidget* Widget(const ControlPeer& peer) {
  return const_cast<QWidget*>(dynamic_cast<const QWidget*>(&peer));
}

QWidget* Widget(const TControl& control) { return Widget(control.Peer()); }

QWidget* Widget(const TForm& form) {
  return static_cast<FormWidget*>(&form.Peer());
}

}  // namespace forms
