// SPDX-License-Identifier: MIT

// The error box gives the program's windows back while it still exists:
// when the box is destroyed, the window it disabled is enabled again and
// active. Given back only after the box has gone, the activation would
// fall to nobody for a moment, and keys typed then would be lost. The box
// is dismissed as a user would with OK, and a hook on the thread's window
// events looks at the window as the box is destroyed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "forms/widgetset.h"

namespace {

struct AtDestruction {
  bool seen = false;
  bool enabled = false;
  bool active = false;
};

HWND main_window = nullptr;
AtDestruction at_destruction;

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return std::wstring(name) == L"#32770";
}

LRESULT CALLBACK Watch(int code, WPARAM wparam, LPARAM lparam) noexcept {
  HWND window = reinterpret_cast<HWND>(wparam);
  if (code == HCBT_ACTIVATE && IsDialog(window)) {
    PostMessageW(window, WM_COMMAND, IDOK, 0);
  } else if (code == HCBT_DESTROYWND && IsDialog(window) &&
             !at_destruction.seen) {
    at_destruction.seen = true;
    at_destruction.enabled = IsWindowEnabled(main_window) != FALSE;
    at_destruction.active = GetActiveWindow() == main_window;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

struct Box {
  const char* name;
  std::string text;
};

class ErrorBoxTest : public testing::TestWithParam<Box> {
 protected:
  void SetUp() override {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"ErrorBoxTestWindow";
    RegisterClassW(&window_class);
    main_window = CreateWindowExW(0, window_class.lpszClassName, L"main",
                                  WS_OVERLAPPEDWINDOW, 100, 100, 300, 200,
                                  nullptr, nullptr, window_class.hInstance, nullptr);
    ASSERT_NE(main_window, nullptr);
    ShowWindow(main_window, SW_SHOW);
    SetForegroundWindow(main_window);
    SetActiveWindow(main_window);
    ASSERT_EQ(GetActiveWindow(), main_window);
    at_destruction = {};
    hook_ = SetWindowsHookExW(WH_CBT, Watch, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook_, nullptr);
  }

  void TearDown() override {
    if (hook_) UnhookWindowsHookEx(hook_);
    DestroyWindow(main_window);
    main_window = nullptr;
  }

  HHOOK hook_ = nullptr;
};

TEST_P(ErrorBoxTest, GivesTheWindowBackBeforeTheBoxIsDestroyed) {
  forms::widgetset::ShowErrorBox("caption", GetParam().text);
  ASSERT_TRUE(at_destruction.seen) << "the box was never destroyed";
  EXPECT_TRUE(at_destruction.enabled);
  EXPECT_TRUE(at_destruction.active);
  EXPECT_TRUE(IsWindowEnabled(main_window));
  EXPECT_EQ(GetActiveWindow(), main_window);
}

// A text the system's box shows, and one too long for it, which the
// program's own box shows.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ErrorBoxTest,
    testing::Values(Box{"SystemBoxForAShortText", "'x' は整数ではありません。"},
                    Box{"OwnBoxForATextTooLongForTheSystemBox",
                        std::string(5000, 'x')}),
    [](const testing::TestParamInfo<Box>& info) { return info.param.name; });

}  // namespace
