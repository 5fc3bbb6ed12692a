// SPDX-License-Identifier: MIT

// The Win32 windows behind the layer's forms and controls, for the backend's
// own code and for tests that drive the program through Win32: the text
// conversions of the seam and the handles of the windows.
#ifndef NEXTYEAR_FORMS_WIN32_WIDGET_H_
#define NEXTYEAR_FORMS_WIN32_WIDGET_H_

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/platform/windows/text.h"

namespace forms {

// The window that is `peer`, `control`'s peer or `form`'s window.
HWND Window(const ControlPeer& peer);
HWND Window(const TControl& control);
HWND Window(const TForm& form);

// Gives `window` the toolkit's name `name` for tests and tools, or forgets
// it; ForgetWindowName before the window is destroyed.
void SetWindowName(HWND window, std::string_view name);
void ForgetWindowName(HWND window);

// The application's own hidden top-level window, which owns the forms and
// the error box; null before StartToolkit and after StopToolkit.
HWND ApplicationWindow();

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_WIDGET_H_
