// SPDX-License-Identifier: MIT

#include "forms/control.h"

namespace forms {

void TControl::SetName(std::string_view name) {
  TObject::SetName(name);
  Peer().SetName(name);
}

}  // namespace forms
