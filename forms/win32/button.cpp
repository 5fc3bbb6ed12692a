// SPDX-License-Identifier: MIT

#include "forms/win32/button.h"

#include "forms/win32/form.h"
#include "forms/win32/widget.h"

namespace forms {

namespace widgetset {

std::unique_ptr<ButtonPeer> CreateButtonPeer(ButtonOwner& owner,
                                             FormPeer& form) {
  return std::make_unique<ButtonWindow>(owner, static_cast<FormWindow&>(form));
}

}  // namespace widgetset

ButtonWindow::ButtonWindow(ButtonOwner& owner, FormWindow& form)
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

void ButtonWindow::ShowDefaultFrame(bool shown) {
  SendMessageW(Handle(), BM_SETSTYLE, shown ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
               TRUE);
}

void ButtonWindow::Command(WORD notification) {
  if (notification == BN_CLICKED) owner_.Clicked();
}

// The system's button takes the focus on a press of the left mouse button
// and clicks on its release; a press the layer does not let focus it goes
// no further. Other buttons only focus it when the layer says so.
LRESULT ButtonWindow::HandleMessage(UINT message, WPARAM wparam,
                                    LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!owner_.MousePressed(MouseButton::Left)) return 0;
      break;
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (owner_.MousePressed(message == WM_RBUTTONDOWN
                                  ? MouseButton::Right
                                  : MouseButton::Middle)) {
        SetFocus(Handle());
      }
      break;
    default:
      break;
  }
  return ControlPeerWindow::HandleMessage(message, wparam, lparam);
}

}  // namespace forms
