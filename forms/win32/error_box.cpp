// SPDX-License-Identifier: MIT

// The modal error box: the system's message box with the stop icon and one
// OK button, or the program's own of the same look for a text the system's
// cannot show on the monitor, owned by the application's hidden window,
// over a program whose every window is disabled while it is up.
#include <windows.h>

#include <string_view>
#include <vector>

#include "forms/widgetset.h"
#include "forms/win32/long_message_box.h"
#include "forms/win32/widget.h"

namespace forms::widgetset {
namespace {

// The program's windows are the visible ones of its thread; the hidden ones
// there are the system's own, an input method's for instance.
BOOL CALLBACK CollectEnabled(HWND window, LPARAM windows) noexcept {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  }
  return TRUE;
}

// Moves the hidden owner to the middle of `area`: the system's message box
// appears over its owner's monitor.
void CentreOwnerOn(HWND owner, const RECT& area) {
  SetWindowPos(owner, nullptr, (area.left + area.right) / 2,
               (area.top + area.bottom) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY),
                       &monitor)) {
    RECT screen{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
    return screen;
  }
  return monitor.rcWork;
}

// The windows the box disabled and the one that was active. Given back
// while the box still exists: an enabled window then takes the activation
// from it, and keys typed as it closes reach that window. Given back
// after the box has gone, the activation would fall to nobody for a moment
// and those keys would be lost.
class Blocked {
 public:
  explicit Blocked(HWND active) : active_(active) {
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled,
                      reinterpret_cast<LPARAM>(&disabled_));
    for (HWND window : disabled_) EnableWindow(window, FALSE);
  }

  // Once only; later calls do nothing.
  void GiveBack() {
    if (given_back_) return;
    given_back_ = true;
    for (HWND window : disabled_) EnableWindow(window, TRUE);
    if (active_ && IsWindow(active_)) {
      SetForegroundWindow(active_);
      SetActiveWindow(active_);
    }
  }

 private:
  HWND active_;
  std::vector<HWND> disabled_;
  bool given_back_ = false;
};

// The system's box gives no word before it goes. As it ends, it hides
// itself and then activates its owner, the application's hidden window,
// where keys typed at that moment would go unseen. Hooks on the thread's
// window messages see the box about to be hidden, and give the windows back
// then, so that the activation goes straight to the window that had it;
// and, should it never be hidden, as it is destroyed.
Blocked* blocked_by_system_box = nullptr;
HWND system_box_owner = nullptr;

// The box is a dialog that the box's owner owns. The program's forms have
// the same owner, and the box's own controls, which it hides as it lays
// them out, are of other classes.
bool IsSystemBox(HWND window) {
  wchar_t class_name[8] = {};
  return GetWindow(window, GW_OWNER) == system_box_owner &&
         GetClassNameW(window, class_name, 8) &&
         std::wstring_view(class_name) == L"#32770";
}

void GiveBackFromSystemBox(HWND window) {
  if (blocked_by_system_box && IsSystemBox(window)) {
    blocked_by_system_box->GiveBack();
  }
}

LRESULT CALLBACK WatchSystemBoxHide(int code, WPARAM wparam,
                                    LPARAM lparam) noexcept {
  if (code == HC_ACTION) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (message->message == WM_WINDOWPOSCHANGING &&
        (reinterpret_cast<const WINDOWPOS*>(message->lParam)->flags &
         SWP_HIDEWINDOW)) {
      GiveBackFromSystemBox(message->hwnd);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK WatchSystemBoxDestroy(int code, WPARAM wparam,
                                       LPARAM lparam) noexcept {
  if (code == HCBT_DESTROYWND) {
    GiveBackFromSystemBox(reinterpret_cast<HWND>(wparam));
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

void ShowSystemBox(HWND owner, const std::wstring& caption,
                   const std::wstring& message, Blocked& blocked) {
  blocked_by_system_box = &blocked;
  system_box_owner = owner;
  const DWORD thread = GetCurrentThreadId();
  HHOOK hide_hook =
      SetWindowsHookExW(WH_CALLWNDPROC, WatchSystemBoxHide, nullptr, thread);
  HHOOK destroy_hook =
      SetWindowsHookExW(WH_CBT, WatchSystemBoxDestroy, nullptr, thread);
  MessageBoxW(owner, message.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP);
  if (destroy_hook) UnhookWindowsHookEx(destroy_hook);
  if (hide_hook) UnhookWindowsHookEx(hide_hook);
  blocked_by_system_box = nullptr;
  system_box_owner = nullptr;
}

// Under a window manager that hands the keyboard back through the program
// itself (the take-focus protocol), the keyboard returns only once the
// program reads its window-system events. Reads them for a moment without
// taking a message, so that keys typed as the box goes arrive, in order.
void LetKeyboardReturn() {
  const ULONGLONG end = GetTickCount64() + 100;
  MSG message;
  while (GetTickCount64() < end) {
    if (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) {
      return;
    }
    MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

}  // namespace

void ShowErrorBox(std::string_view caption, std::string_view message) {
  if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);

  HWND active = GetActiveWindow();
  HWND owner = ApplicationWindow();
  const RECT area = WorkAreaOf(active);
  if (owner) CentreOwnerOn(owner, area);

  // A task-modal box with an owner leaves the other windows enabled under
  // Wine; the program disables them itself, and enables again only those it
  // disabled.
  Blocked blocked(active);
  const std::wstring wide_caption = ToWide(caption);
  const std::wstring wide_message = ToWide(message);
  if (FitsSystemMessageBox(wide_message, area)) {
    ShowSystemBox(owner, wide_caption, wide_message, blocked);
  } else {
    ShowLongMessageBox(owner, wide_caption, wide_message, area,
                       [&blocked] { blocked.GiveBack(); });
  }
  blocked.GiveBack();
  LetKeyboardReturn();
}

}  // namespace forms::widgetset
