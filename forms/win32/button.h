// SPDX-License-Identifier: MIT

// The window of a push button: a system BUTTON control that reports mouse
// presses and clicks to the layer and draws the default-button frame when
// told. It is never a window's default button; which keys activate it is
// the layer's.
#ifndef NEXTYEAR_FORMS_WIN32_BUTTON_H_
#define NEXTYEAR_FORMS_WIN32_BUTTON_H_

#include "forms/widgetset.h"
#include "forms/win32/control.h"

namespace forms {

class ButtonWindow : public ControlPeerWindow<ButtonPeer> {
 public:
  ButtonWindow(ButtonOwner& owner, FormWindow& form);

  void SetCaption(std::string_view caption) override;
  void ShowDefaultFrame(bool shown) override;

  void Command(WORD notification) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  ButtonOwner& owner_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_BUTTON_H_
