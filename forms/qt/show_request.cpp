// SPDX-License-Identifier: MIT

// The toolkit's side of the launcher's show request.
#include "forms/show_request.h"

#include "forms/widgetset.h"

namespace forms::widgetset {

// Linux launchers pass no show request.
int LauncherShowRequest() { return kShowDefault; }

}  // namespace forms::widgetset
