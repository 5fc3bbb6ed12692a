// SPDX-License-Identifier: MIT

#include "forms/win32/keyboard.h"

#include "forms/win32/control.h"
#include "forms/win32/form.h"

namespace forms {
namespace {

bool Held(int key) { return GetKeyState(key) < 0; }

// Bit 30 of a key message: the key was already down, an auto-repeat.
constexpr LPARAM kRepeated = LPARAM{1} << 30;

Key Reported(WPARAM virtual_key) {
  switch (virtual_key) {
    case VK_TAB:
      return Key::Tab;
    case VK_RETURN:  // The main Return key and keypad Enter alike.
      return Key::Return;
    case VK_SPACE:
      return Key::Space;
    case VK_LEFT:
      return Key::Left;
    case VK_RIGHT:
      return Key::Right;
    case VK_UP:
      return Key::Up;
    case VK_DOWN:
      return Key::Down;
    default:
      return Key::Other;
  }
}

}  // namespace

// Keys with Alt held arrive as WM_SYSKEYDOWN; those the layer leaves go on
// to the system, Alt+F4 among them.
bool TakeDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) {
    return false;
  }
  ControlWindow* control = ControlWindow::Of(message.hwnd);
  FormWindow* form = control ? &control->Form() : FormWindow::Of(message.hwnd);
  if (!form) return false;
  const KeyPress key{Reported(message.wParam), Held(VK_SHIFT), Held(VK_CONTROL),
                     Held(VK_MENU), (message.lParam & kRepeated) != 0};
  switch (form->Owner().KeyPressed(key)) {
    case KeyUse::Toolkit:
      return false;
    case KeyUse::Used:
      return true;
    case KeyUse::System:
      // DefWindowProc acts on the system's keys (the window menu, Alt+F4)
      // only as WM_SYSKEYDOWN; a control never does. AltGr, which is Ctrl
      // with Alt, arrives as WM_KEYDOWN and has no such use.
      return message.message == WM_KEYDOWN;
  }
  return false;
}

}  // namespace forms
