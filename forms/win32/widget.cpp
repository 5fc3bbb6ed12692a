// SPDX-License-Identifier: MIT

#include "forms/win32/widget.h"

#include "forms/win32/control.h"
#include "forms/win32/form.h"

namespace forms {

HWND Window(const ControlPeer& peer) {
  return dynamic_cast<const ControlWindow&>(peer).Handle();
}

HWND Window(const TControl& control) { return Window(control.Peer()); }

HWND Window(const TForm& form) {
  return static_cast<const FormWindow&>(form.Peer()).Handle();
}

}  // namespace forms
