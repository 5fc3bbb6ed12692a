// SPDX-License-Identifier: MIT

// The application's title, derived from the executable's file name.
#ifndef NEXTYEAR_FORMS_TITLE_H_
#define NEXTYEAR_FORMS_TITLE_H_

#include <functional>
#include <string>
#include <string_view>

namespace forms {

// Lower-cases a UTF-8 text.
using LowerCaser = std::function<std::string(std::string_view)>;

// The title for the executable at `path` (UTF-8): the file name after the
// last `separator`, cut at its first ".", with its first character (one
// whole UTF-8 sequence) kept as it is and the rest passed through `lower`.
// "C:\Tools\MY.TOOL.EXE" with "\" gives "My". A name that starts with "."
// gives an empty title. Never fails.
std::string ApplicationTitle(std::string_view path, char separator,
                             const LowerCaser& lower);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_TITLE_H_
