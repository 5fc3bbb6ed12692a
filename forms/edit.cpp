// SPDX-License-Identifier: MIT

#include "forms/edit.h"

#include "forms/form.h"

namespace forms {

// Passes an edit box's text through to its peer, which holds it, and skips writes that change
// nothing.
TEdit::TEdit(TForm& form)
    : TControl(form), peer_(widgetset::CreateEditPeer(*this, form.Peer())) {}

TEdit::~TEdit() = default;

void TEdit::SetText(std::string_view text) {
  if (peer_->Text() == text) return;
  peer_->SetText(text);
}

}  // namespace forms
