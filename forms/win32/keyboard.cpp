// SPDX-License-Identifier: MIT

#include "forms/win32/keyboard.h"

#include "forms/win32/control.h"
#include "forms/win32/form.h"

namespace forms {
namespace {

bool Held(int key) { return GetKeyState(key) < 0; }

}  // namespace

// Keys with Alt held arrive as WM_SYSKEYDOWN and are left to the system.
bool TakeDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  ControlWindow* control = ControlWindow::Of(message.hwnd);
  FormWindow* form = control ? &control->Form() : FormWindow::Of(message.hwnd);
  if (!form) return false;
  if (message.wParam == VK_TAB) {
    if (!Held(VK_CONTROL) && !Held(VK_MENU)) {
      form->Owner().SelectNext(control ? &control->Owner() : nullptr,
                               !Held(VK_SHIFT));
    }
    return true;
  }
  return control && control->TakeKey(message);
}

}  // namespace forms
