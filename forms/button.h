// SPDX-License-Identifier: MIT

// A push button that raises OnClick. Which keys and clicks activate it is
// its peer's to detect; this class runs the handler and keeps what it
// throws from reaching the toolkit.
#ifndef NEXTYEAR_FORMS_BUTTON_H_
#define NEXTYEAR_FORMS_BUTTON_H_

#include <memory>
#include <string>
#include <string_view>

#include "forms/control.h"
#include "forms/notify_event.h"

namespace forms {

class TButton : public TControl {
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

 private:
  std::string caption_;
  std::unique_ptr<ButtonPeer> peer_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_BUTTON_H_
