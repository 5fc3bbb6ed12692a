// SPDX-License-Identifier: MIT

#include "forms/win32/window_creation.h"

#include <cstdio>
#include <cstdlib>

#include "forms/platform.h"
#include "forms/platform/windows/text.h"

namespace forms {

HWND CreatedWindow(HWND window, PeerNotCreated::Peer peer) {
  if (!window) throw PeerNotCreated{peer, GetLastError()};
  return window;
}

void EndForNoWindow(std::string_view message) {
  std::fprintf(stderr,
               "%s: cannot create the application's window: there is no "
               "display to show it on.\n",
               platform::ExecutableFileName().c_str());
  // Where the system cannot show a window either, the box fails at once.
  MessageBoxW(nullptr, ToWide(message).c_str(), nullptr,
              MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  std::exit(1);
}

}  // namespace forms
