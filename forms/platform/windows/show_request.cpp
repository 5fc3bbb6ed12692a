// SPDX-License-Identifier: MIT

#include "forms/show_request.h"

#include <windows.h>

#include "forms/platform.h"

namespace forms::platform {

// Reads the process's startup information, where wShowWindow counts only if its flag is set;
// without it the result is kShowDefault.
int LauncherShowRequest() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow
                                                  : kShowDefault;
}

}  // namespace forms::platform
