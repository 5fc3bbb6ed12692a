// SPDX-License-Identifier: MIT

// The executable's path, which the application's title comes from.
#include <filesystem>
#include <system_error>

#include "forms/platform.h"

namespace forms::platform {

std::string ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path =
      std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

char PathSeparator() { return '/'; }

}  // namespace forms::platform
