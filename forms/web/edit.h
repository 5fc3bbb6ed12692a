// SPDX-License-Identifier: MIT

// A single-line edit box: an <input> on the form. Up and Down move the
// caret as Left and Right do, since there are no lines to move between.
#ifndef NEXTYEAR_FORMS_WEB_EDIT_H_
#define NEXTYEAR_FORMS_WEB_EDIT_H_

#include <string>

#include "forms/web/control.h"

namespace forms {

class EditElement : public ControlElement<EditPeer> {
 public:
  explicit EditElement(ControlOwner& owner);

  std::string Text() const override;
  void SetText(std::string_view text) override;
  void SelectAll() override;

 private:
  void KeyDown(const val& event);
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WEB_EDIT_H_
