// SPDX-License-Identifier: MIT

// Reads the text that another X client offers as a selection, as the bytes
// it offers. A toolkit reading it for a program decodes the text first and
// may change it on the way (Qt drops a leading U+FEFF as a byte-order mark).
#ifndef NEXTYEAR_FORMS_PLATFORM_X11_SELECTION_TEXT_H_
#define NEXTYEAR_FORMS_PLATFORM_X11_SELECTION_TEXT_H_

#include <optional>
#include <string>

namespace forms::x11 {

// The selection `selection` ("CLIPBOARD" or "PRIMARY") of the X display
// `display` (as DISPLAY names it) converted to UTF8_STRING, read on a
// connection of its own, with any transfer in parts, and without one NUL at
// its end. Returns nothing when the display does not answer, no client owns
// the selection, the owner does not convert it to UTF8_STRING, or it sends
// nothing for 5 s. The owner must not be this thread's own toolkit, which
// could not answer while this waits.
std::optional<std::string> SelectionUtf8Text(const std::string& display,
                                             const char* selection);

}  // namespace forms::x11

#endif  // NEXTYEAR_FORMS_PLATFORM_X11_SELECTION_TEXT_H_
