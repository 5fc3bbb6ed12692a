// SPDX-License-Identifier: MIT

// The executable's path and the lower-casing that the application's title
// comes from.
#include <windows.h>

#include "forms/platform.h"
#include "forms/platform/windows/text.h"

namespace forms::platform {

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(),
                                            static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return ToUtf8(path);
    }
    path.resize(path.size() * 2);
  }
}

char PathSeparator() { return '\\'; }

std::string LowerCase(std::string_view text) {
  std::wstring wide = ToWide(text);
  CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return ToUtf8(wide);
}

}  // namespace forms::platform
