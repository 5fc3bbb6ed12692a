#include "forms/form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "forms/accessible_role.h"
#include "forms/application.h"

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
[[maybe_unused]] const bool kTFormRoleSet =
    SetAccessibleRole(TForm::staticMetaObject, QAccessible::Window);

constexpr Qt::WindowStates kNotNormal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

TForm::TForm()
    : scroll_area_(new ClientScrollArea(this)), client_(new QWidget) {
  scroll_area_->setFrameShape(QFrame::NoFrame);
  scroll_area_->setFocusPolicy(Qt::NoFocus);
  scroll_area_->setWidgetResizable(false);
  scroll_area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll_area_->setWidget(client_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_area_);
}

TForm::~TForm() = default;

void TForm::SetOuterSize(QSize size) {
  outer_size_ = size;
  fitted_to_frame_ = false;
  resize(size);
  FitToFrame();
}

void TForm::SetControls(std::vector<QWidget*> controls) {
  controls_ = std::move(controls);
  for (std::size_t i = 1; i < controls_.size(); ++i) {
    setTabOrder(controls_[i - 1], controls_[i]);
  }
  FitClientToControls();
}

void TForm::SelectNext(QWidget* current, bool forward) {
  if (QWidget* next = NextFocusable(current, forward)) {
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    scroll_area_->ensureWidgetVisible(next, 0, 0);
  }
}

QWidget* TForm::NextFocusable(QWidget* current, bool forward) const {
  const auto count = static_cast<std::ptrdiff_t>(controls_.size());
  const auto found = std::find(controls_.begin(), controls_.end(), current);
  std::ptrdiff_t index = found == controls_.end() ? (forward ? -1 : count)
                                                  : found - controls_.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    index = (index + (forward ? 1 : count - 1)) % count;
    QWidget* candidate = controls_[static_cast<std::size_t>(index)];
    if (candidate != current && candidate->isEnabled() &&
        candidate->isVisibleTo(this) &&
        (candidate->focusPolicy() & Qt::TabFocus)) {
      return candidate;
    }
  }
  return nullptr;
}

void TForm::closeEvent(QCloseEvent* event) {
  event->accept();
  if (Application->MainForm() == this) Application->Terminate();
}

bool TForm::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::WindowActivate:
      // The first activation focuses the first control; later ones give the
      // focus back to the control that had it, as Qt does by itself.
      if (!focusWidget()) {
        if (QWidget* first = NextFocusable(nullptr, true)) {
          first->setFocus(Qt::ActiveWindowFocusReason);
        }
      }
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

// Tab and Shift+Tab reach here from the focused control, without Ctrl or
// Alt, which Qt has already ruled out.
bool TForm::focusNextPrevChild(bool next) {
  SelectNext(focusWidget(), next);
  return true;
}

void TForm::FitClientToControls() {
  QRect extent(0, 0, 0, 0);
  for (QWidget* control : controls_) extent |= control->geometry();
  client_->setFixedSize(extent.right() + 1, extent.bottom() + 1);
}

// The window manager's frame is known only once it has framed the window;
// the client area then shrinks so that frame and client together keep the
// outer size. A maximised or minimised window waits until it is restored.
void TForm::FitToFrame() {
  if (fitted_to_frame_ || outer_size_.isEmpty() || !isVisible() ||
      (windowState() & kNotNormal) || !windowHandle()) {
    return;
  }
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  fitted_to_frame_ = true;
  resize(outer_size_.shrunkBy(frame));
}

}  // namespace forms
