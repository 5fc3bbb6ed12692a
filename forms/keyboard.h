// SPDX-License-Identifier: MIT

// The layer's keyboard rules, the same over every toolkit: what a key
// pressed in a window means, given what holds the focus. Backends report
// keys (widgetset.h); the form carries out what this unit decides.
#ifndef NEXTYEAR_FORMS_KEYBOARD_H_
#define NEXTYEAR_FORMS_KEYBOARD_H_

#include "forms/widgetset.h"

namespace forms {

// What holds the keyboard focus in the window.
enum class FocusHolder { Nothing, EditBox, PushButton };

// What a key does.
enum class KeyAction {
  // Left to the toolkit: typing, the caret, the button's own press on
  // Space (drawn pressed while the key is down, activated once when it comes
  // up, however long it was held), the system's own keys.
  Toolkit,
  // Used up, and nothing happens.
  Nothing,
  // The control does nothing with it, but the window system may: Alt with
  // one of the layer's keys, such as Alt+Space for the window's menu.
  System,
  // The focus moves to the next control in tab order, or the previous one,
  // round the cycle, and an edit box it enters selects its whole text.
  FocusNext,
  FocusPrevious,
  // The focused button is activated once.
  Click,
};

// Tab moves forwards and Shift+Tab backwards, but not with Ctrl or Alt
// held. On a button, Right and Down move forwards and Left and Up backwards,
// Return activates it, but only alone and not from the auto-repeat, and
// Space, with Shift or Ctrl or neither, is the button's own press. Return
// belongs to no button while a box has the focus. With Alt held, these keys
// are the window system's; every other key is the toolkit's.
KeyAction KeyActionFor(const KeyPress& key, FocusHolder holder);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_KEYBOARD_H_
