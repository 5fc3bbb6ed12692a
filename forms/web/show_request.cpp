// SPDX-License-Identifier: MIT

// The browser's side of the launcher's show request.
#include "forms/show_request.h"

#include "forms/widgetset.h"

namespace forms::widgetset {

// A page is opened by the browser, which passes no show request.
int LauncherShowRequest() { return kShowDefault; }

}  // namespace forms::widgetset
