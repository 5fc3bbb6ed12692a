// SPDX-License-Identifier: MIT

#include "forms/qt/button.h"

#include <QMouseEvent>
#include <QStyleOptionButton>

#include "forms/qt/form.h"

namespace forms {
namespace {

// Ties a Qt push button to its owner: clicks and presses go out to the owner, while the caption
// and default frame come in through the peer's methods. The owner's answer to a press decides
// whether the button takes the focus.
MouseButton Reported(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    case Qt::RightButton:
      return MouseButton::Right;
    default:
      return MouseButton::Other;
  }
}

}  // namespace

namespace widgetset {

std::unique_ptr<ButtonPeer> CreateButtonPeer(ButtonOwner& owner,
                                             FormPeer& form) {
  // The cast is unchecked, so the form must be a FormWidget.
  return std::make_unique<ButtonWidget>(
      owner, static_cast<FormWidget&>(form).Client());
}

}  // namespace widgetset

ButtonWidget::ButtonWidget(ButtonOwner& owner, QWidget* parent)
    : ControlWidget(owner, parent), owner_(owner) {
  setAutoDefault(false);
  setDefault(false);
  // Qt gives a widget that takes the focus by clicking the focus on a press
  // of any mouse button; the layer decides instead, in mousePressEvent.
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { owner_.Clicked(); });
}

void ButtonWidget::SetCaption(std::string_view caption) {
  setText(FromUtf8(caption));
}

void ButtonWidget::ShowDefaultFrame(bool shown) {
  default_frame_ = shown;
  // The style option is rebuilt only when the button paints, so a repaint is requested here.
  update();
}

void ButtonWidget::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  // The flag is set or cleared explicitly, so default_frame_ alone decides the frame, whatever the
  // base class put there.
  if (default_frame_) {
    option->features |= QStyleOptionButton::DefaultButton;
  } else {
    option->features &= ~QStyleOptionButton::DefaultButton;
  }
}

void ButtonWidget::mousePressEvent(QMouseEvent* event) {
  // The owner hears of the press, and the focus moves, before Qt starts handling the press itself.
  if (owner_.MousePressed(Reported(event->button()))) {
    setFocus(Qt::MouseFocusReason);
  }
  QPushButton::mousePressEvent(event);
}

}  // namespace forms
