// SPDX-License-Identifier: MIT

// The window of an edit box: a system EDIT control that scrolls long text
// and sets no length limit, and whose height follows its font. Placement,
// the focus and what it selects are the layer's.
#ifndef NEXTYEAR_FORMS_WIN32_EDIT_H_
#define NEXTYEAR_FORMS_WIN32_EDIT_H_

#include "forms/edit.h"
#include "forms/widgetset.h"
#include "forms/win32/control.h"

namespace forms {

class EditWindow : public ControlPeerWindow<EditPeer> {
 public:
  EditWindow(ControlOwner& owner, FormWindow& form);

  std::string Text() const override;
  void SetText(std::string_view text) override;

  void SelectAll() override;
  int FittedHeight(Rect bounds) const override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_EDIT_H_
