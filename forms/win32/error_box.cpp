// SPDX-License-Identifier: MIT

// The modal error box: the system's message box with the stop icon and one
// OK button, owned by the application's hidden window, over a program whose
// every window is disabled while it is up.
#include <windows.h>

#include <vector>

#include "forms/widgetset.h"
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

// Moves the hidden owner to the middle of the monitor that `active` is on:
// the message box appears over its owner's monitor.
void CentreOwnerOn(HWND owner, HWND active) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(active, MONITOR_DEFAULTTOPRIMARY),
                       &monitor)) {
    return;
  }
  const RECT& area = monitor.rcWork;
  SetWindowPos(owner, nullptr, (area.left + area.right) / 2,
               (area.top + area.bottom) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void ShowErrorBox(std::string_view caption, std::string_view message) {
  if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);

  HWND active = GetActiveWindow();
  HWND owner = ApplicationWindow();
  if (owner) CentreOwnerOn(owner, active);

  // A task-modal box with an owner leaves the other windows enabled under
  // Wine; the program disables them itself, and enables again only those it
  // disabled.
  std::vector<HWND> disabled;
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabled,
                    reinterpret_cast<LPARAM>(&disabled));
  for (HWND window : disabled) EnableWindow(window, FALSE);

  MessageBoxW(owner, ToWide(message).c_str(), ToWide(caption).c_str(),
              MB_OK | MB_ICONSTOP);

  for (HWND window : disabled) EnableWindow(window, TRUE);
  if (active && IsWindow(active)) {
    SetForegroundWindow(active);
    SetActiveWindow(active);
  }
}

}  // namespace forms::widgetset
