// SPDX-License-Identifier: MIT

// The keys that the message loop reports to the layer before the focused
// window sees them; what they mean is the layer's (forms/keyboard.h).
#ifndef NEXTYEAR_FORMS_WIN32_KEYBOARD_H_
#define NEXTYEAR_FORMS_WIN32_KEYBOARD_H_

#include <windows.h>

namespace forms {

// Reports `message` when it is a key pressed in a form or one of its
// controls. Returns true when the layer used it, and the message must be
// neither translated nor dispatched.
bool TakeDialogKey(const MSG& message);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_KEYBOARD_H_
