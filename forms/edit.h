// SPDX-License-Identifier: MIT

// A single-line edit box that selects its whole text when the keyboard
// moves the focus into it, and that replacing the text with the same text
// leaves untouched. Its peer sizes it to its font and scrolls long text.
#ifndef NEXTYEAR_FORMS_EDIT_H_
#define NEXTYEAR_FORMS_EDIT_H_

#include <memory>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace forms {

class TEdit : public TControl, public ControlOwner {
 public:
  explicit TEdit(TForm& form);
  ~TEdit() override;

  // The whole text, as UTF-8.
  std::string Text() const { return peer_->Text(); }

  // Replaces the whole text with `text` (UTF-8; invalid sequences become
  // U+FFFD) and shows its start. When the box already shows exactly that
  // text, nothing changes: the caret, the selection and the undo history
  // stay as they are.
  void SetText(std::string_view text);

  EditPeer& Peer() const override { return *peer_; }
  FocusHolder Holder() const override { return FocusHolder::EditBox; }
  void EnteredByKeyboard() override { peer_->SelectAll(); }

  // What the peer reports (widgetset.h).
  void FocusGained() override { NoteFocusGained(); }
  void FocusLost() override {}

 private:
  std::unique_ptr<EditPeer> peer_;
};

// The height an edit box needs for a font whose text is `text_height`
// pixels high: the text and a one-pixel border, four times over, above and
// below.
constexpr int EditHeightForTextHeight(int text_height) {
  constexpr int kBorderHeight = 1;
  constexpr int kBordersPerBox = 8;
  return text_height + kBordersPerBox * kBorderHeight;
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_EDIT_H_
