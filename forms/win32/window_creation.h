// SPDX-License-Identifier: MIT

// What happens when the system refuses to create a window, as it does where
// there is no display to show one on: the program ends, rather than wait
// for messages to windows that do not exist.
#ifndef NEXTYEAR_FORMS_WIN32_WINDOW_CREATION_H_
#define NEXTYEAR_FORMS_WIN32_WINDOW_CREATION_H_

#include <windows.h>

#include <string_view>

#include "forms/widgetset.h"

namespace forms {

// Returns `window` when it is a window; for null, which CreateWindowExW
// returned, throws PeerNotCreated for `peer` with the system's error code.
// The layer reports it through the error display, and the program then
// ends with status 1.
HWND CreatedWindow(HWND window, PeerNotCreated::Peer peer);

// For the application's own window, which everything else needs: writes why
// to stderr in one line, shows `message` (UTF-8) in a message box where the
// system can still show one, and ends the process with status 1.
[[noreturn]] void EndForNoWindow(std::string_view message);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_WINDOW_CREATION_H_
