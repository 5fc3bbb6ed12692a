// SPDX-License-Identifier: MIT

// The keys that the message loop handles itself, before the focused window
// sees them: the tab cycle of the forms and each control's own keys.
#ifndef NEXTYEAR_FORMS_WIN32_KEYBOARD_H_
#define NEXTYEAR_FORMS_WIN32_KEYBOARD_H_

#include <windows.h>

namespace forms {

// Handles `message` when it is a key pressed in a form or one of its
// controls that the layer's rules claim: Tab and Shift+Tab move the focus
// round the tab cycle, Tab with Ctrl does nothing, and the focused control
// takes its own keys. Returns true when the message is used up and must be
// neither translated nor dispatched.
bool TakeDialogKey(const MSG& message);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_KEYBOARD_H_
