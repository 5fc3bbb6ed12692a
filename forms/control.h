// SPDX-License-Identifier: MIT

// A control on a form: its place on the client area, its tab order and its
// accessible name. What it shows and does is its class's; how it is drawn
// is its peer's, in the backend.
#ifndef NEXTYEAR_FORMS_CONTROL_H_
#define NEXTYEAR_FORMS_CONTROL_H_

#include <string>
#include <string_view>

#include "forms/geometry.h"
#include "forms/keyboard.h"
#include "forms/object.h"
#include "forms/widgetset.h"

namespace forms {

class TForm;

class TControl : public TObject {
 public:
  void SetName(std::string_view name) override;

  Rect Bounds() const { return Peer().Bounds(); }
  void SetBounds(Rect bounds) { Peer().SetBounds(bounds); }

  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int tab_order) { tab_order_ = tab_order; }

  void SetAccessibleName(std::string_view name) {
    Peer().SetAccessibleName(name);
  }

  TForm& Form() const { return form_; }

  // The toolkit's side of the control.
  virtual ControlPeer& Peer() const = 0;

  // What kind of control the keyboard rules see when it has the focus.
  virtual FocusHolder Holder() const = 0;

  // Called when the keyboard has moved the focus here.
  virtual void EnteredByKeyboard() {}

 protected:
  explicit TControl(TForm& form) : form_(form) {}

  // For the peer's report that the control has the focus.
  void NoteFocusGained();

 private:
  TForm& form_;
  int tab_order_ = 0;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_CONTROL_H_
