// SPDX-License-Identifier: MIT

// The window of a form: the page's <main>, its caption bar a heading over
// the client area, which has the form's size in CSS pixels and holds the
// controls in tab order. It keeps the focus inside the
// form: Tab and Shift+Tab go round the form's cycle, never out to the
// browser, and a press on the form's background leaves the focus where it
// is. The cycle itself and what closing means are the form's.
#ifndef NEXTYEAR_FORMS_WEB_FORM_H_
#define NEXTYEAR_FORMS_WEB_FORM_H_

#include <vector>

#include "forms/web/widget.h"
#include "forms/widgetset.h"

namespace forms {

class FormElement : public FormPeer {
 public:
  explicit FormElement(FormOwner& owner);
  ~FormElement() override;

  // Puts a control's element on the form.
  void Place(const val& control);

  void SetName(std::string_view name) override;
  void SetCaption(std::string_view caption) override;
  void Move(Point position) override;
  void SetOuterSize(Size size) override;
  void SetColour(SystemColour colour) override;
  void SetFont(const Font& font) override;
  int TextHeight() const override;
  void SetControls(const std::vector<ControlPeer*>& controls) override;
  void Focus(ControlPeer& control) override;
  void Show(int show_request) override;

 private:
  void KeyDown(const val& event);

  FormOwner& owner_;
  val element_;
  val caption_;
  val client_;
  int text_height_ = 0;
  Listeners listeners_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WEB_FORM_H_
