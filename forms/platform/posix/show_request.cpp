// SPDX-License-Identifier: MIT

#include "forms/show_request.h"

#include "forms/platform.h"

namespace forms::platform {

// Linux launchers pass no show request.
int LauncherShowRequest() { return kShowDefault; }

}  // namespace forms::platform
