// SPDX-License-Identifier: MIT

#include "forms/button.h"

#include "forms/application.h"
#include "forms/form.h"

namespace forms {

// Links a push button to its peer: caption changes go out to the peer, and the peer's focus, mouse
// and click reports come back through the methods here.
TButton::TButton(TForm& form)
    : TControl(form), peer_(widgetset::CreateButtonPeer(*this, form.Peer())) {}

TButton::~TButton() = default;

void TButton::SetCaption(std::string_view caption) {
  caption_ = caption;
  peer_->SetCaption(caption);
}

void TButton::FocusGained() {
  NoteFocusGained();
  peer_->ShowDefaultFrame(true);
}

void TButton::FocusLost() { peer_->ShowDefaultFrame(false); }

bool TButton::MousePressed(MouseButton button) {
  return button == MouseButton::Left;
}

void TButton::Click() noexcept {
  try {
    // A button without a handler can be clicked to no effect.
    if (OnClick) OnClick(this);
  } catch (...) {
    Application->HandleException();
  }
}

}  // namespace forms
