#include "forms/button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

#include "forms/application.h"
#include "forms/form.h"

namespace forms {
namespace {

bool IsReturn(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TButton::Click() noexcept {
  try {
    if (OnClick) OnClick(this);
  } catch (...) {
    Application->HandleException();
  }
}

void TButton::initStyleOption(QStyleOptionButton* option) const {
  QPushButton::initStyleOption(option);
  if (hasFocus()) {
    option->features |= QStyleOptionButton::DefaultButton;
  } else {
    option->features &= ~QStyleOptionButton::DefaultButton;
  }
}

void TButton::keyPressEvent(QKeyEvent* event) {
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
    if (!(held & Qt::AltModifier)) {
      if (auto* form = dynamic_cast<TForm*>(window())) {
        form->SelectNext(this, forward);
      }
    }
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TButton::keyReleaseEvent(QKeyEvent* event) {
  if (IsReturn(*event)) {
    event->accept();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

}  // namespace forms
