// SPDX-License-Identifier: MIT

#include "forms/qt/button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>

#include "forms/form.h"
#include "forms/qt/form.h"

namespace forms {
namespace {

bool IsReturn(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

namespace widgetset {

std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& owner, FormPeer& form) {
  return std::make_unique<ButtonWidget>(
      owner, static_cast<FormWidget&>(form).Client());
}

}  // namespace widgetset

ButtonWidget::ButtonWidget(TButton& owner, QWidget* parent)
    : ControlWidget(parent), owner_(owner) {
  setAutoDefault(false);
  setDefault(false);
  // Qt gives a widget that takes the focus by clicking the focus on a press
  // of any mouse button; the button takes it from the left button only, in
  // mousePressEvent.
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { owner_.Click(); });
}

void ButtonWidget::SetCaption(std::string_view caption) {
  setText(FromUtf8(caption));
}

void ButtonWidget::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  if (hasFocus()) {
    option->features |= QStyleOptionButton::DefaultButton;
  } else {
    option->features &= ~QStyleOptionButton::DefaultButton;
  }
}

void ButtonWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
  QPushButton::mousePressEvent(event);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers held =
      event->modifiers() &
      (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);

  // Qt's own handling of Return depends on the desktop theme and ignores
  // the modifiers, so it never sees Return here. One press is one click.
  if (IsReturn(*event)) {
    if (held == Qt::NoModifier && !event->isAutoRepeat()) click();
    event->accept();
    return;
  }

  const int key = event->key();
  const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
  const bool backward = key == Qt::Key_Left || key == Qt::Key_Up;
  if (forward || backward) {
    if (!(held & Qt::AltModifier)) owner_.Form().SelectNext(&owner_, forward);
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void ButtonWidget::keyReleaseEvent(QKeyEvent* event) {
  if (IsReturn(*event)) {
    event->accept();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

}  // namespace forms
