// SPDX-License-Identifier: MIT

// The toolkit's side of the application object: the application's own
// hidden window, the message loop and its end.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "forms/platform/windows/checked.h"
#include "forms/platform/windows/com.h"
#include "forms/widgetset.h"
#include "forms/win32/form.h"
#include "forms/win32/keyboard.h"
#include "forms/win32/widget.h"
#include "forms/win32/window_creation.h"

namespace forms {
namespace {

constexpr wchar_t kApplicationClass[] = L"forms.Application";

HWND application_window = nullptr;
ApplicationOwner* application_owner = nullptr;

// A window procedure: nothing may unwind through the system that calls it.
LRESULT CALLBACK ApplicationProcedure(HWND window, UINT message, WPARAM wparam,
                                      LPARAM lparam) noexcept {
  switch (message) {
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The session ends: the loop ends after this message, and nothing is
      // saved.
      if (wparam && application_owner) application_owner->SessionEnded();
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

HWND ApplicationWindow() { return application_window; }

namespace widgetset {

void StartToolkit(ApplicationOwner& owner,
                  std::string_view no_display_message) {
  application_owner = &owner;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = ApplicationProcedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, L"MAINICON");
  window_class.lpszClassName = kApplicationClass;
  Checked(RegisterClassExW(&window_class), "RegisterClassExW");
  FormWindow::RegisterWindowClass();

  // Never shown: it owns the forms and the error box, and carries the title.
  application_window =
      CreateWindowExW(0, kApplicationClass, L"",
                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0,
                      0, 0, nullptr, nullptr, instance, nullptr);
  // Without it nothing can be shown: the program ends, and says why.
  if (!application_window) EndForNoWindow(no_display_message);
}

void SetApplicationTitle(const std::string& title) {
  SetWindowTextW(application_window, ToWide(title).c_str());
}

std::optional<int> RunEventLoop() {
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    if (TakeDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

// A modal loop, the error box's among them, ends on the quit message and
// posts it again for the loop around it.
void EndEventLoop(int exit_code) { PostQuitMessage(exit_code); }

void StopToolkit() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  DestroyWindow(application_window);
  application_window = nullptr;
  FormWindow::UnregisterWindowClass();
  UnregisterClassW(kApplicationClass, instance);
  StopCom();
}

// The system takes the windows with the process.
void AbandonToolkit() { application_window = nullptr; }

}  // namespace widgetset
}  // namespace forms

// An exception that reaches a place none may pass (every window procedure is
// noexcept) ends the program here. The standard library's own handler names
// the exception's type first, which links its whole demangler in, a sixth of
// the executable, for a line on the standard error of a windowed program.
// This one writes what a standard exception says, and aborts as that one does.
namespace __gnu_cxx {

void __verbose_terminate_handler() {
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& exception) {
      std::fprintf(stderr, "terminate called after throwing an exception: %s\n",
                   exception.what());
    } catch (...) {
      std::fputs("terminate called after throwing an exception\n", stderr);
    }
  } else {
    std::fputs("terminate called without an active exception\n", stderr);
  }
  std::abort();
}

}  // namespace __gnu_cxx
