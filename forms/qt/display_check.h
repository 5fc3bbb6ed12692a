// SPDX-License-Identifier: MIT

// Finds out, before Qt tries, whether a display Qt would use answers: Qt
// aborts the process when none does, with advice to reinstall the program.
#ifndef NEXTYEAR_FORMS_QT_DISPLAY_CHECK_H_
#define NEXTYEAR_FORMS_QT_DISPLAY_CHECK_H_

#include <optional>
#include <string>

namespace forms {

// Looks at the platforms that Qt would try, in its order: those that
// QT_QPA_PLATFORM names, or else Wayland and X11. An X display is opened
// and closed again; a Wayland display's socket is connected to and closed.
// Other platforms, offscreen among them, are taken to work. Returns nothing
// when one of them works, and otherwise one plain line, without a newline,
// that names every display that was tried and where its name came from.
std::optional<std::string> UnusableDisplay();

// One plain line, without a newline, for when Qt could not start its
// platform after all (one that UnusableDisplay takes to work, or one whose
// display answered): it names the platform QT_QPA_PLATFORM names, where it
// names one.
std::string UnstartedPlatform();

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_DISPLAY_CHECK_H_
