// SPDX-License-Identifier: MIT

#include "forms/keyboard.h"

namespace forms {
namespace {

KeyAction OnButton(const KeyPress& key) {
  const bool alone = !key.shift && !key.control && !key.alt;
  switch (key.key) {
    case Key::Return:
    case Key::Space:
      return alone && !key.repeated ? KeyAction::Click : KeyAction::Nothing;
    case Key::Right:
    case Key::Down:
      return key.alt ? KeyAction::Nothing : KeyAction::FocusNext;
    case Key::Left:
    case Key::Up:
      return key.alt ? KeyAction::Nothing : KeyAction::FocusPrevious;
    default:
      return KeyAction::Toolkit;
  }
}

}  // namespace

KeyAction KeyActionFor(const KeyPress& key, FocusHolder holder) {
  if (key.key == Key::Tab) {
    if (key.control || key.alt) return KeyAction::Nothing;
    return key.shift ? KeyAction::FocusPrevious : KeyAction::FocusNext;
  }
  switch (holder) {
    case FocusHolder::PushButton:
      return OnButton(key);
    case FocusHolder::EditBox:
      // The box is no dialog's: nothing around it may act on Return.
      return key.key == Key::Return ? KeyAction::Nothing : KeyAction::Toolkit;
    case FocusHolder::Nothing:
      break;
  }
  return KeyAction::Toolkit;
}

}  // namespace forms
