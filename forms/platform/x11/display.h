// SPDX-License-Identifier: MIT

// Whether an X display answers, asked without a toolkit.
#ifndef NEXTYEAR_FORMS_PLATFORM_X11_DISPLAY_H_
#define NEXTYEAR_FORMS_PLATFORM_X11_DISPLAY_H_

#include <string>

namespace forms::x11 {

// Opens the X display `name` (as DISPLAY names one) and closes it again;
// true when it could be opened. An empty name is false. Never throws.
bool DisplayAnswers(const std::string& name);

}  // namespace forms::x11

#endif  // NEXTYEAR_FORMS_PLATFORM_X11_DISPLAY_H_
