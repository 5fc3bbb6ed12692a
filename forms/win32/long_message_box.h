// SPDX-License-Identifier: MIT

// A message box of the program's own for texts the system's box cannot
// show on the screen: the system's grows past the screen's edge with a long
// unbroken word or many lines. It looks like the system's (caption, stop
// icon, the text, one OK button), wraps the text to the monitor, breaking
// words where it must, and scrolls it where it is taller than the monitor.
#ifndef NEXTYEAR_FORMS_WIN32_LONG_MESSAGE_BOX_H_
#define NEXTYEAR_FORMS_WIN32_LONG_MESSAGE_BOX_H_

#include <windows.h>

#include <functional>
#include <string>

namespace forms {

// Whether the system's message box shows `message` whole on `work_area`,
// in the message box font, without growing past it.
bool FitsSystemMessageBox(const std::wstring& message, const RECT& work_area);

// Shows `message` exactly as given (no markup, no "&" prefixes) in a modal
// box owned by `owner` and captioned `caption`, centred on `work_area`,
// with its OK button focused. Return, Space (on the button), Escape and
// the close box dismiss it. `before_closing` runs once as it is dismissed,
// while the box still exists, so that another window can take the
// activation from it. Returns once it is gone; a box the system cannot
// create is not shown, and `before_closing` still runs.
void ShowLongMessageBox(HWND owner, const std::wstring& caption,
                        const std::wstring& message, const RECT& work_area,
                        const std::function<void()>& before_closing);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_LONG_MESSAGE_BOX_H_
