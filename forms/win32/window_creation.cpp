// SPDX-License-Identifier: MIT

#include "forms/win32/window_creation.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "forms/platform.h"

namespace forms {
namespace {

// The system's error code, where it gave one.
std::string ErrorText(const char* what, DWORD error) {
  std::string text = std::string(what) + "を作成できません";
  if (error) text += " (エラー " + std::to_string(error) + ")";
  return text;
}

}  // namespace

HWND CreatedWindow(HWND window, const char* what) {
  if (!window) throw std::runtime_error(ErrorText(what, GetLastError()));
  return window;
}

void EndForNoWindow() {
  const std::string path = platform::ExecutablePath();
  const std::string name = path.substr(path.find_last_of('\\') + 1);
  std::fprintf(stderr,
               "%s: cannot create the application's window: there is no "
               "display to show it on.\n",
               name.c_str());
  // Where the system cannot show a window either, the box fails at once.
  MessageBoxW(nullptr, L"ウィンドウを表示できません。画面を使えません。",
              nullptr, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
  std::exit(1);
}

}  // namespace forms
