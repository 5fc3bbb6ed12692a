// SPDX-License-Identifier: MIT

#include "forms/platform/posix/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "forms/platform.h"

namespace forms {
namespace {

// The folder made, and the variables' values from before it was made
// (nothing for one that was unset).
struct MadeFolder {
  std::string path;
  std::optional<std::string> given_runtime;
  std::optional<std::string> given_wayland_display;
};

// Null while the program has made no folder. A plain pointer: the folder is
// also removed from a static destructor as the process ends, and an object
// with a destructor of its own might be gone by then.
MadeFolder* made = nullptr;

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return value;
}

void Restore(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

// What Qt takes as a runtime folder without making one or falling back to
// its own. A symbolic link is not followed, as Qt follows none, and only
// the permission bits count, as only they count for Qt.
bool IsRuntimeFolder(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

constexpr char kNameEnd[] = "runtime-XXXXXX";

// The folder's name under `parent`, with the six characters mkdtemp
// replaces, so that whoever looks into the temporary folder can tell whose
// it is: the executable's file name lower-cased, as such folders are named,
// shortened at a character's start where the whole would be longer than a
// name may be there.
std::string FolderName(const char* parent, const std::string& program) {
  const long limit = pathconf(parent, _PC_NAME_MAX);
  const std::size_t longest =
      limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
  // The end's size counts the hyphen that joins it to the program's name.
  const std::size_t room =
      longest > sizeof kNameEnd ? longest - sizeof kNameEnd : 0;
  std::size_t length = std::min(program.size(), room);
  while (length > 0 && length < program.size() &&
         (static_cast<unsigned char>(program[length]) & 0xC0) == 0x80) {
    --length;
  }
  if (length == 0) return kNameEnd;
  return program.substr(0, length) + '-' + kNameEnd;
}

}  // namespace

void ProvideRuntimeFolder() {
  if (made) return;
  const std::optional<std::string> runtime = Environment("XDG_RUNTIME_DIR");
  if (runtime && !runtime->empty() && IsRuntimeFolder(*runtime)) return;
  // TMPDIR is taken only when the folder can be made in it: a relative one
  // would name a folder under wherever the program was started, and with
  // none made Qt makes its own under a temporary folder of its choosing
  // (even the root folder) and leaves it.
  const char* temporary = std::getenv("TMPDIR");
  const std::string program =
      platform::LowerCase(platform::ExecutableFileName());
  std::string folder;
  for (const char* parent : {temporary, "/tmp"}) {
    if (!parent || *parent != '/') continue;
    folder = std::string(parent) + '/' + FolderName(parent, program);
    // mkdtemp makes the folder readable by its owner alone, as a runtime
    // folder must be, and fails where the parent is missing, not a folder
    // or not writable.
    if (mkdtemp(folder.data())) break;
    folder.clear();
  }
  if (folder.empty()) return;
  made = new MadeFolder{folder, runtime, Environment("WAYLAND_DISPLAY")};
  const std::optional<std::string>& wayland = made->given_wayland_display;
  if (runtime && !runtime->empty() && wayland && !wayland->empty() &&
      !wayland->starts_with('/')) {
    setenv("WAYLAND_DISPLAY", (*runtime + '/' + *wayland).c_str(), 1);
  }
  setenv("XDG_RUNTIME_DIR", made->path.c_str(), 1);
}

void RemoveRuntimeFolder() {
  if (!made) return;
  std::error_code ignored;
  std::filesystem::remove_all(made->path, ignored);
  Restore("XDG_RUNTIME_DIR", made->given_runtime);
  Restore("WAYLAND_DISPLAY", made->given_wayland_display);
  delete made;
  made = nullptr;
}

}  // namespace forms
