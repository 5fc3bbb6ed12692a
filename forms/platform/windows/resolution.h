// SPDX-License-Identifier: MIT

// The resolution of the screen a window is on, for a backend on Windows.
#ifndef NEXTYEAR_FORMS_PLATFORM_WINDOWS_RESOLUTION_H_
#define NEXTYEAR_FORMS_PLATFORM_WINDOWS_RESOLUTION_H_

#include <windows.h>

namespace forms {

// The pixels per inch of the monitor that `window` is on; the screen's
// where the system cannot tell, and 96 where it cannot tell that either.
// Always positive.
int PixelsPerInch(HWND window);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_PLATFORM_WINDOWS_RESOLUTION_H_
