// SPDX-License-Identifier: MIT

// The error box gives the program's windows back while it is still on the
// screen: as the box is hidden, the window it disabled is enabled again and
// active. Given back later, the activation would fall elsewhere for a
// moment, and keys typed then would be lost or undone. The box is dismissed
// as a user would with OK, and a hook on the thread's window messages looks
// at the window as the box is about to be hidden.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "forms/widgetset.h"

namespace {

struct AtHide {
  bool seen = false;
  bool enabled = false;
  bool active = false;
};

HWND main_window = nullptr;
AtHide at_hide;

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return std::wstring(name) == L"#32770";
}

// OK, as soon as a box is up.
LRESULT CALLBACK Dismiss(int code, WPARAM wparam, LPARAM lparam) noexcept {
  HWND window = reinterpret_cast<HWND>(wparam);
  if (code == HCBT_ACTIVATE && IsDialog(window)) {
    PostMessageW(window, WM_COMMAND, IDOK, 0);
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK WatchHide(int code, WPARAM wparam, LPARAM lparam) noexcept {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && message->message == WM_WINDOWPOSCHANGING &&
      (reinterpret_cast<const WINDOWPOS*>(message->lParam)->flags &
       SWP_HIDEWINDOW) &&
      IsDialog(message->hwnd) && !at_hide.seen) {
    at_hide.seen = true;
    at_hide.enabled = IsWindowEnabled(main_window) != FALSE;
    at_hide.active = GetActiveWindow() == main_window;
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
    main_window = CreateWindowExW(
        0, window_class.lpszClassName, L"main", WS_OVERLAPPEDWINDOW, 100, 100,
        300, 200, nullptr, nullptr, window_class.hInstance, nullptr);
    ASSERT_NE(main_window, nullptr);
    ShowWindow(main_window, SW_SHOW);
    SetForegroundWindow(main_window);
    SetActiveWindow(main_window);
    ASSERT_EQ(GetActiveWindow(), main_window);
    at_hide = {};
    dismiss_hook_ =
        SetWindowsHookExW(WH_CBT, Dismiss, nullptr, GetCurrentThreadId());
    hide_hook_ = SetWindowsHookExW(WH_CALLWNDPROC, WatchHide, nullptr,
                                   GetCurrentThreadId());
    ASSERT_NE(dismiss_hook_, nullptr);
    ASSERT_NE(hide_hook_, nullptr);
  }

  void TearDown() override {
    if (hide_hook_) UnhookWindowsHookEx(hide_hook_);
    if (dismiss_hook_) UnhookWindowsHookEx(dismiss_hook_);
    DestroyWindow(main_window);
    main_window = nullptr;
  }

  HHOOK dismiss_hook_ = nullptr;
  HHOOK hide_hook_ = nullptr;
};

TEST_P(ErrorBoxTest, GivesTheWindowBackBeforeTheBoxIsHidden) {
  forms::widgetset::ShowErrorBox("caption", GetParam().text);
  ASSERT_TRUE(at_hide.seen) << "the box was never hidden";
  EXPECT_TRUE(at_hide.enabled);
  EXPECT_TRUE(at_hide.active);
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
