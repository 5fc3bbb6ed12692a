// SPDX-License-Identifier: MIT

// A push button: a <button> on the form. It reports mouse presses and the
// browser's own clicks; which keys activate it is the layer's to decide.
#ifndef NEXTYEAR_FORMS_WEB_BUTTON_H_
#define NEXTYEAR_FORMS_WEB_BUTTON_H_

#include "forms/web/control.h"

namespace forms {

class ButtonElement : public ControlElement<ButtonPeer> {
 public:
  explicit ButtonElement(ButtonOwner& owner);

  void SetCaption(std::string_view caption) override;
  void ShowDefaultFrame(bool shown) override;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WEB_BUTTON_H_
