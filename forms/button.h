// SPDX-License-Identifier: MIT

// A push button that raises OnClick: on a click of the left mouse button,
// which the peer reports, or a key that the keyboard rules (keyboard.h)
// let activate it. It is framed as the default button while it has the
// focus, takes the focus from the left mouse button only, runs the handler
// and keeps what it throws from reaching the toolkit.
#ifndef NEXTYEAR_FORMS_BUTTON_H_
#define NEXTYEAR_FORMS_BUTTON_H_

#include <memory>
#include <string>
#include <string_view>

#include "forms/control.h"
#include "forms/notify_event.h"

namespace forms {

class TButton : public TControl, public ButtonOwner {
 public:
  explicit TButton(TForm& form);
  ~TButton() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  TNotifyEvent OnClick;

  // Runs OnClick once, with this button as Sender. Whatever the handler
  // throws stops here and goes to Application's error display.
  void Click() noexcept;

  ButtonPeer& Peer() const override { return *peer_; }
  FocusHolder Holder() const override { return FocusHolder::PushButton; }

  // What the peer reports (widgetset.h).
  void FocusGained() override;
  void FocusLost() override;
  bool MousePressed(MouseButton button) override;
  void Clicked() override { Click(); }

 private:
  std::string caption_;
  std::unique_ptr<ButtonPeer> peer_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_BUTTON_H_
