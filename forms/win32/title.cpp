// SPDX-License-Identifier: MIT

// The toolkit's side of the application's title.
#include "forms/widgetset.h"
#include "forms/win32/widget.h"

namespace forms::widgetset {

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(),
                                            static_cast<DWORD>(path.size()));
    if (length == 0) return "Nextyear.exe";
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

}  // namespace forms::widgetset
