// SPDX-License-Identifier: MIT

// Finds out, before a toolkit tries, whether a display it would use
// answers: a toolkit may abort the process when none does, with advice that
// does not help (Qt's is to reinstall the program).
#ifndef NEXTYEAR_FORMS_PLATFORM_POSIX_DISPLAY_CHECK_H_
#define NEXTYEAR_FORMS_PLATFORM_POSIX_DISPLAY_CHECK_H_

#include <optional>
#include <string>
#include <vector>

namespace forms::platform {

// The kinds of display a toolkit's platform talks to, as far as this check
// knows how to try them; Other is taken to work (an offscreen platform, for
// instance).
enum class DisplayKind { X11, Wayland, Other };

// Tries the displays of `order`, the toolkit's platforms in the order it
// tries them; a kind that comes again is not tried again. `named` says
// that the user chose those platforms by name: with none chosen and none of
// DISPLAY, WAYLAND_DISPLAY and WAYLAND_SOCKET set, nothing is tried. An X
// display is opened and closed again; a Wayland display's socket is
// connected to and closed. Returns nothing when one of them works, and
// otherwise one plain line, without a newline, that names every display that
// was tried and where its name came from.
std::optional<std::string> UnusableDisplay(
    const std::vector<DisplayKind>& order, bool named);

// One plain line, without a newline, for when the toolkit could not start
// its platform after all (one that UnusableDisplay takes to work, or one
// whose display answered): it names the platform that the environment
// variable `variable` names, where it names one.
std::string UnstartedPlatform(const char* variable);

}  // namespace forms::platform

#endif  // NEXTYEAR_FORMS_PLATFORM_POSIX_DISPLAY_CHECK_H_
