// SPDX-License-Identifier: MIT

#include "forms/win32/button.h"

#include "forms/form.h"
#include "forms/win32/form.h"
#include "forms/win32/widget.h"

namespace forms {
namespace {

bool Held(int key) { return GetKeyState(key) < 0; }

// Bit 30 of a key message: the key was already down, an auto-repeat.
constexpr LPARAM kRepeated = LPARAM{1} << 30;

}  // namespace

namespace widgetset {

std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& owner, FormPeer& form) {
  return std::make_unique<ButtonWindow>(owner, static_cast<FormWindow&>(form));
}

}  // namespace widgetset

ButtonWindow::ButtonWindow(TButton& owner, FormWindow& form)
    : ControlPeerWindow(owner, form, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0),
      owner_(owner) {}

// Every "&" is doubled: the caption shows as given, with no mnemonic.
void ButtonWindow::SetCaption(std::string_view caption) {
  std::wstring shown;
  for (const wchar_t character : ToWide(caption)) {
    if (character == L'&') shown += L'&';
    shown += character;
  }
  SetWindowTextW(Handle(), shown.c_str());
}

bool ButtonWindow::TakeKey(const MSG& message) {
  const bool modified = Held(VK_SHIFT) || Held(VK_CONTROL) || Held(VK_MENU);
  switch (message.wParam) {
    case VK_RETURN:
      // The main Return key and keypad Enter alike; one press, one click.
      if (!modified && !(message.lParam & kRepeated)) owner_.Click();
      return true;
    case VK_SPACE:
      // The button clicks on Space by itself, but on Space alone only.
      return modified;
    case VK_RIGHT:
    case VK_DOWN:
      owner_.Form().SelectNext(&owner_, true);
      return true;
    case VK_LEFT:
    case VK_UP:
      owner_.Form().SelectNext(&owner_, false);
      return true;
    default:
      return false;
  }
}

void ButtonWindow::Command(WORD notification) {
  if (notification == BN_CLICKED) owner_.Click();
}

// The default-button frame follows the focus.
LRESULT ButtonWindow::HandleMessage(UINT message, WPARAM wparam,
                                    LPARAM lparam) {
  if (message == WM_SETFOCUS) {
    SendMessageW(Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  } else if (message == WM_KILLFOCUS) {
    SendMessageW(Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  }
  return ControlPeerWindow::HandleMessage(message, wparam, lparam);
}

}  // namespace forms
