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

namespace forms {

// The seam's texts are UTF-8; the system's are UTF-16, which may hold
// unpaired surrogates. These two carry such a surrogate across the seam as
// the three bytes that would encode its value (the generalised UTF-8 known
// as WTF-8), so that a text read from a control comes back to the system as
// it was.

// `text` (UTF-8, or WTF-8) as UTF-16. Each byte that starts no valid
// sequence, and each sequence cut short or overlong, becomes U+FFFD.
std::wstring ToWide(std::string_view text);

// `text` (UTF-16) as UTF-8, each unpaired surrogate as its own three bytes.
// Never fails.
std::string ToUtf8(std::wstring_view text);

// The window that is `peer`, `control`'s peer or `form`'s window.
HWND Window(const ControlPeer& peer);
HWND Window(const TControl& control);
HWND Window(const TForm& form);

// The application's own hidden top-level window, which owns the forms and
// the error box; null before StartToolkit and after StopToolkit.
HWND ApplicationWindow();

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_WIDGET_H_
