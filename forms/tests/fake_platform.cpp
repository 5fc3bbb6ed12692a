// SPDX-License-Identifier: MIT

// The operating system as the layer's own tests see it: the executable's
// path that fake::executable_path holds, on a system without show requests.
#include "forms/platform.h"
#include "forms/show_request.h"
#include "forms/tests/fake_widgetset.h"

namespace forms::platform {

std::string ExecutablePath() { return fake::executable_path; }

char PathSeparator() { return '/'; }

// Lower-cases ASCII letters only: enough for the layer's own rules, which
// leave the Unicode rules to the system.
std::string LowerCase(std::string_view text) {
  std::string lowered(text);
  for (char& byte : lowered) {
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
  }
  return lowered;
}

int LauncherShowRequest() { return kShowDefault; }

}  // namespace forms::platform
