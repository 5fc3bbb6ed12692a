// SPDX-License-Identifier: MIT

// What the operating system provides to the layer, whatever toolkit draws
// the windows: one folder of forms/platform/ per system implements it
// (posix/ on Linux, windows/ on Windows), and every backend on that system
// shares it.
#ifndef NEXTYEAR_FORMS_PLATFORM_H_
#define NEXTYEAR_FORMS_PLATFORM_H_

#include <string>
#include <string_view>

namespace forms::platform {

// The full path of the running executable, as UTF-8; empty when the system
// cannot tell it (on Linux, without /proc). Never throws.
std::string ExecutablePath();

// The character that ends a directory in ExecutablePath(): '/' or '\\'.
char PathSeparator();

// ExecutablePath() without its folders: what a line on stderr names the
// program by. Empty where the system cannot tell the path. Never throws.
std::string ExecutableFileName();

// `text` (UTF-8) lower-cased by the Unicode rules, every character on its
// own (no rule looks at its neighbours). Invalid UTF-8 becomes U+FFFD, one
// for each byte that is not part of a valid sequence. Never throws.
std::string LowerCase(std::string_view text);

// The show request the launcher passed to this process (show_request.h):
// kShowDefault where the system has no such thing or the launcher gave none.
int LauncherShowRequest();

}  // namespace forms::platform

#endif  // NEXTYEAR_FORMS_PLATFORM_H_
