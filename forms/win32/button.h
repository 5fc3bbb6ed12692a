// SPDX-License-Identifier: MIT

// The window of a push button: a system BUTTON control that a click, Space,
// and Return or keypad Enter without Shift, Ctrl or Alt each click once. It
// is never a window's default button, is framed as one while it has the
// focus, and the arrow keys move the focus on through its form's tab order.
#ifndef NEXTYEAR_FORMS_WIN32_BUTTON_H_
#define NEXTYEAR_FORMS_WIN32_BUTTON_H_

#include "forms/button.h"
#include "forms/widgetset.h"
#include "forms/win32/control.h"

namespace forms {

class ButtonWindow : public ControlPeerWindow<ButtonPeer> {
 public:
  ButtonWindow(TButton& owner, FormWindow& form);

  void SetCaption(std::string_view caption) override;

  bool TakeKey(const MSG& message) override;
  void Command(WORD notification) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  TButton& owner_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_BUTTON_H_
