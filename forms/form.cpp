// SPDX-License-Identifier: MIT

#include "forms/form.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/keyboard.h"

namespace forms {

// Keeps a window's caption, outer size and font beside its peer, and steers the keyboard focus.
// Adopted controls sit in owned_ and join the tab cycle only once ArrangeTabOrder has filled
// controls_, so focus moves and resolution changes pass over them until then. Key presses become
// actions that move the focus through SelectNext or click the focused button.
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

void TForm::SetFont(const Font& font) {
  font_ = font;
  peer_->SetFont(font);
}

void TForm::ArrangeTabOrder() {
  // Rebuilding in adoption order lets the stable sort settle equal TabOrder values the same way on
  // a repeated call.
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
  // Without a starting control, -1 steps forward to 0 and count steps back to count - 1.
  std::ptrdiff_t index = found == controls_.end() ? (forward ? -1 : count)
                                                  : found - controls_.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    // Adding count - 1 steps back without going negative: among 3 controls, 0 becomes 2. With no
    // controls the loop body, and so the modulo, is not reached.
    index = (index + (forward ? 1 : count - 1)) % count;
    TControl* candidate = controls_[static_cast<std::size_t>(index)];
    if (candidate != current && candidate->Peer().CanFocus()) return candidate;
  }
  return nullptr;
}

void TForm::SelectNext(const TControl* current, bool forward) {
  if (TControl* next = NextFocusable(current, forward)) {
    peer_->Focus(next->Peer());
    // Activated calls Focus without this step, so returning to the window does not select an edit
    // box's text.
    next->EnteredByKeyboard();
  }
}

KeyUse TForm::KeyPressed(const KeyPress& key) {
  const FocusHolder holder =
      focused_ ? focused_->Holder() : FocusHolder::Nothing;
  switch (KeyActionFor(key, holder)) {
    case KeyAction::Toolkit:
      return KeyUse::Toolkit;
    case KeyAction::System:
      return KeyUse::System;
    case KeyAction::Nothing:
      break;
    case KeyAction::FocusNext:
      SelectNext(focused_, true);
      break;
    case KeyAction::FocusPrevious:
      SelectNext(focused_, false);
      break;
    case KeyAction::Click:
      // The cast is unchecked: it relies on KeyActionFor answering Click only when the holder is a
      // TButton.
      static_cast<TButton*>(focused_)->Click();
      break;
  }
  return KeyUse::Used;
}

// The first activation focuses the first control; later ones give the focus
// back to the control that had it, as long as it can take it.
void TForm::Activated() {
  TControl* target = focused_ && focused_->Peer().CanFocus()
                         ? focused_
                         : NextFocusable(nullptr, true);
  if (target) peer_->Focus(target->Peer());
}

void TForm::Closed() {
  if (Application->MainForm() == this) Application->Terminate();
}

// The peer makes the font again for the new resolution; the controls follow
// its text height, as they did when the form was read, and the outer size
// stays as designed.
void TForm::ResolutionChanged() {
  if (!font_) return;
  const int before = peer_->TextHeight();
  peer_->SetFont(*font_);
  const int after = peer_->TextHeight();
  if (after == before) return;
  // Scales the current bounds by after / before: from a text height of 13 to 26, a width of 75
  // becomes 150.
  for (TControl* control : controls_) {
    control->SetBounds(ScaledToTextHeight(control->Bounds(), after, before));
  }
}

}  // namespace forms
