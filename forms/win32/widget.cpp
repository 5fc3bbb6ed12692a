// SPDX-License-Identifier: MIT

#include "forms/win32/widget.h"

#include "forms/platform/windows/checked.h"
#include "forms/win32/control.h"
#include "forms/win32/form.h"

namespace forms {

namespace {

// The property of a window that holds its toolkit's name.
constexpr wchar_t kNameProperty[] = L"forms.name";

}  // namespace

// The name is kept as a property of the window holding a global atom, whose
// text a tool in another process can read.
void SetWindowName(HWND window, std::string_view name) {
  ForgetWindowName(window);
  if (const ATOM atom = CheckedHandle(GlobalAddAtomW(ToWide(name).c_str()),
                                      "GlobalAddAtomW")) {
    Checked(SetPropW(window, kNameProperty,
                     reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom))),
            "SetPropW");
  }
}

void ForgetWindowName(HWND window) {
  if (HANDLE name = RemovePropW(window, kNameProperty)) {
    GlobalDeleteAtom(static_cast<ATOM>(reinterpret_cast<UINT_PTR>(name)));
  }
}

HWND Window(const ControlPeer& peer) {
  return dynamic_cast<const ControlWindow&>(peer).Handle();
}

HWND Window(const TControl& control) { return Window(control.Peer()); }

HWND Window(const TForm& form) {
  return static_cast<const FormWindow&>(form.Peer()).Handle();
}

}  // namespace forms
