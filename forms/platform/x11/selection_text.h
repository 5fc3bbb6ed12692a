// SPDX-License-Identifier: MIT

// Reads the text that another X client offers as a selection, as the bytes
// it offers. A toolkit reading it for a program decodes the text first and
// may change it on the way (Qt drops a leading U+FEFF as a byte-order mark).
#ifndef NEXTYEAR_FORMS_PLATFORM_X11_SELECTION_TEXT_H_
#define NEXTYEAR_FORMS_PLATFORM_X11_SELECTION_TEXT_H_

#include <optional>
#include <string>

namespace forms::x11 {

// What the owner of a selection gave when asked for its text.
struct SelectionText {
  // The text's bytes, when the owner offers it as UTF-8: as UTF8_STRING,
  // text/plain;charset=utf-8 or text/plain (which X programs write in UTF-8
  // in practice). Nothing when it offers none of them.
  std::optional<std::string> utf8;
  // The owner did not answer in time: asking it again, in any format, would
  // only wait as long again.
  bool timed_out = false;
};

// The selection `selection` ("CLIPBOARD" or "PRIMARY") of the X display
// `display` (as DISPLAY names it), read on a connection of its own: the
// owner is asked once for its formats and then for the first of the UTF-8
// ones that it offers, within 5 s for both; a transfer in parts may take
// 5 s for each part. One NUL at the text's end is dropped. Gives no text
// when the display does not answer, no client owns the selection, or the
// owner offers no UTF-8 format, and no text with timed_out set when the
// owner sends nothing in time. The owner must not be this thread's own
// toolkit, which could not answer while this waits.
SelectionText SelectionUtf8Text(const std::string& display,
                                const char* selection);

}  // namespace forms::x11

#endif  // NEXTYEAR_FORMS_PLATFORM_X11_SELECTION_TEXT_H_
