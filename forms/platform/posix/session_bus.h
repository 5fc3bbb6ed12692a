// SPDX-License-Identifier: MIT

// Keeps the D-Bus library from starting a session bus of its own. A
// toolkit's accessibility bridge asks for the session bus as the first
// widget is made. With no address in the environment, and no bus in the
// user's runtime folder, the D-Bus library would then start a bus for the X
// display, write under ~/.dbus and leave the bus running after the program
// ends.
#ifndef NEXTYEAR_FORMS_PLATFORM_POSIX_SESSION_BUS_H_
#define NEXTYEAR_FORMS_PLATFORM_POSIX_SESSION_BUS_H_

namespace forms::platform {

// Where DBUS_SESSION_BUS_ADDRESS is unset or empty, sets it to where a
// session bus would be, XDG_RUNTIME_DIR/bus, escaped as the address syntax
// asks (or /dev/null, which can never be a bus, without a runtime folder);
// does nothing otherwise. A bus there is used; none there, the toolkit gets
// no connection and leaves accessibility off. Call it before the toolkit
// starts, and before ProvideRuntimeFolder: a folder the program made itself
// holds no bus.
void KeepSessionBusFromStarting();

}  // namespace forms::platform

#endif  // NEXTYEAR_FORMS_PLATFORM_POSIX_SESSION_BUS_H_
