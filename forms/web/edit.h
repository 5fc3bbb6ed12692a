// SPDX-License-Identifier: MIT

// A single-line edit box: an <input> on the form. Keyboard entry selects its
// whole text; Up and Down move the caret as Left and Right do, since there
// are no lines to move between.
#ifndef NEXTYEAR_FORMS_WEB_EDIT_H_
#define NEXTYEAR_FORMS_WEB_EDIT_H_

#include <string>

#include "forms/web/control.h"

namespace forms {

class EditElement : public ControlElement<EditPeer> {
 public:
  EditElement();

  std::string Text() const override;
  void SetText(std::string_view text) override;
  void Focus(FocusReason reason) const override;

 private:
  void KeyDown(const val& event);

  Listeners listeners_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WEB_EDIT_H_
