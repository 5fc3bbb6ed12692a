// SPDX-License-Identifier: MIT

#include "forms/win32/edit.h"

#include "forms/win32/form.h"
#include "forms/win32/widget.h"

namespace forms {
namespace {

// Under Wine a key typed into a box of this length takes 0.7 s to show,
// twice this length 2.8 s.
constexpr WPARAM kLongestText = 32767;

}  // namespace

namespace widgetset {

std::unique_ptr<EditPeer> CreateEditPeer(ControlOwner& owner, FormPeer& form) {
  return std::make_unique<EditWindow>(owner, static_cast<FormWindow&>(form));
}

}  // namespace widgetset

EditWindow::EditWindow(ControlOwner& owner, FormWindow& form)
    : ControlPeerWindow(owner, form, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL,
                        WS_EX_CLIENTEDGE) {
  // The limit is the same on every system: Wine's default is 30,000, and
  // a longer text makes the control slow (README.md, Windows).
  SendMessageW(Handle(), EM_SETLIMITTEXT, kLongestText, 0);
}

std::string EditWindow::Text() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())),
                    L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(
      Handle(), text.data(), static_cast<int>(text.size() + 1))));
  return ToUtf8(text);
}

void EditWindow::SetText(std::string_view text) {
  SetWindowTextW(Handle(), ToWide(text).c_str());
  // The start of the new text shows, with the caret before it.
  SendMessageW(Handle(), EM_SETSEL, 0, 0);
  SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

void EditWindow::SelectAll() { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

// A single-line box has nothing to scroll with the wheel: it goes to the
// form, which scrolls the client area.
LRESULT EditWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOUSEWHEEL) {
    return SendMessageW(GetParent(Handle()), message, wparam, lparam);
  }
  return ControlPeerWindow::HandleMessage(message, wparam, lparam);
}

int EditWindow::FittedHeight(Rect) const {
  return EditHeightForTextHeight(Form().TextHeight());
}

}  // namespace forms
