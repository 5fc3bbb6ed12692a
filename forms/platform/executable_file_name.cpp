// SPDX-License-Identifier: MIT

// The executable's file name, the same on every system from its path.
#include "forms/platform.h"

namespace forms::platform {

std::string ExecutableFileName() {
  const std::string path = ExecutablePath();
  return path.substr(path.find_last_of(PathSeparator()) + 1);
}

}  // namespace forms::platform
