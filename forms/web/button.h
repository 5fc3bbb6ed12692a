// SPDX-License-Identifier: MIT

// A push button: a <button> on the form. It is activated by the left mouse
// button, by Space, and by Return with no modifier held, once a press; the
// arrow keys move the focus round the form's tab cycle.
#ifndef NEXTYEAR_FORMS_WEB_BUTTON_H_
#define NEXTYEAR_FORMS_WEB_BUTTON_H_

#include "forms/button.h"
#include "forms/web/control.h"

namespace forms {

class ButtonElement : public ControlElement<ButtonPeer> {
 public:
  explicit ButtonElement(TButton& owner);

  void SetCaption(std::string_view caption) override;

 private:
  void KeyDown(const val& event);

  TButton& owner_;
  Listeners listeners_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WEB_BUTTON_H_
