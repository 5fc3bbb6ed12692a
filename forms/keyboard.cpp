// SPDX-License-Identifier: MIT

#include "forms/keyboard.h"

namespace forms {
namespace {

KeyAction OnButton(const KeyPress& key) {
  if (key.key == Key::Other) return KeyAction::Toolkit;
  if (key.alt) return KeyAction::System;
  const bool alone = !key.shift && !key.control;
  switch (key.key) {
    case Key::Return:
      return alone && !key.repeated ? KeyAction::Click : KeyAction::Nothing;
    case Key::Space:
      // Left to the button itself, which activates when Space comes up, as
      // a push button does everywhere, Shift or Ctrl held or not.
      return KeyAction::Toolkit;
    case Key::Right:
    case Key::Down:
      return KeyAction::FocusNext;
    default:
      return KeyAction::FocusPrevious;
  }
}

}  // namespace

KeyAction KeyActionFor(const KeyPress& key, FocusHolder holder) {
  if (key.key == Key::Tab) {
    if (key.alt) return KeyAction::System;
    if (key.control) return KeyAction::Nothing;
    return key.shift ? KeyAction::FocusPrevious : KeyAction::FocusNext;
  }
  switch (holder) {
    case FocusHolder::PushButton:
      return OnButton(key);
    case FocusHolder::EditBox:
      // The box is no dialog's: nothing around it may act on Return.
      if (key.key != Key::Return) return KeyAction::Toolkit;
      return key.alt ? KeyAction::System : KeyAction::Nothing;
    case FocusHolder::Nothing:
      break;
  }
  return KeyAction::Toolkit;
}

}  // namespace forms
