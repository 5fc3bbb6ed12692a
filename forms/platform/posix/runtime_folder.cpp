// SPDX-License-Identifier: MIT

#include "forms/platform/posix/runtime_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace forms {
namespace {

// Empty while the program has made no folder.
std::string made_folder;

}  // namespace

void ProvideRuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!made_folder.empty() || (runtime && *runtime)) return;
  const char* temporary = std::getenv("TMPDIR");
  std::string folder =
      std::string(temporary && *temporary ? temporary : "/tmp") +
      "/nextyear-runtime-XXXXXX";
  // mkdtemp makes the folder readable by its owner alone, as a runtime
  // folder must be.
  if (!mkdtemp(folder.data())) return;
  made_folder = folder;
  setenv("XDG_RUNTIME_DIR", made_folder.c_str(), 1);
}

void RemoveRuntimeFolder() {
  if (made_folder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(made_folder, ignored);
  unsetenv("XDG_RUNTIME_DIR");
  made_folder.clear();
}

}  // namespace forms
