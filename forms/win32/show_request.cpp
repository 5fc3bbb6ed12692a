// SPDX-License-Identifier: MIT

// The toolkit's side of the launcher's show request.
#include "forms/show_request.h"

#include <windows.h>

#include "forms/widgetset.h"

namespace forms::widgetset {

int LauncherShowRequest() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow
                                                  : kShowDefault;
}

}  // namespace forms::widgetset
