// SPDX-License-Identifier: MIT

#include "forms/control.h"

#include "forms/form.h"

namespace forms {

// A name is stored by the base class and passed to the peer as well, while a focus report goes to
// the form.
void TControl::SetName(std::string_view name) {
  TObject::SetName(name);
  Peer().SetName(name);
}

void TControl::NoteFocusGained() { form_.ControlFocused(*this); }

}  // namespace forms
