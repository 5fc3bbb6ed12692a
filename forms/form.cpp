// SPDX-License-Identifier: MIT

#include "forms/form.h"

#include <algorithm>

#include "forms/application.h"

namespace forms {

TForm::TForm() : peer_(widgetset::CreateFormPeer(*this)) {}

TForm::~TForm() = default;

void TForm::SetName(std::string_view name) {
  TObject::SetName(name);
  peer_->SetName(name);
}

void TForm::SetCaption(std::string_view caption) {
  caption_ = caption;
  peer_->SetCaption(caption);
}

void TForm::SetOuterSize(Size size) {
  outer_size_ = size;
  peer_->SetOuterSize(size);
}

void TForm::ArrangeTabOrder() {
  controls_.clear();
  for (const auto& control : owned_) controls_.push_back(control.get());
  std::stable_sort(controls_.begin(), controls_.end(),
                   [](const TControl* a, const TControl* b) {
                     return a->TabOrder() < b->TabOrder();
                   });
  std::vector<ControlPeer*> peers;
  for (TControl* control : controls_) peers.push_back(&control->Peer());
  peer_->SetControls(peers);
}

TControl* TForm::NextFocusable(const TControl* current, bool forward) const {
  const auto count = static_cast<std::ptrdiff_t>(controls_.size());
  const auto found = std::find(controls_.begin(), controls_.end(), current);
  std::ptrdiff_t index = found == controls_.end() ? (forward ? -1 : count)
                                                  : found - controls_.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    index = (index + (forward ? 1 : count - 1)) % count;
    TControl* candidate = controls_[static_cast<std::size_t>(index)];
    if (candidate != current && candidate->Peer().CanFocus()) return candidate;
  }
  return nullptr;
}

void TForm::SelectNext(const TControl* current, bool forward) {
  if (TControl* next = NextFocusable(current, forward)) {
    peer_->Focus(next->Peer(),
                 forward ? FocusReason::Forward : FocusReason::Backward);
  }
}

void TForm::Closed() {
  if (Application->MainForm() == this) Application->Terminate();
}

}  // namespace forms
