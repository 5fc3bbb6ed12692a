// SPDX-License-Identifier: MIT

#include "forms/win32/widget.h"

#include "forms/win32/checked.h"
#include "forms/win32/control.h"
#include "forms/win32/form.h"

namespace forms {

std::wstring ToWide(std::string_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string ToUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr,
                                         0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length,
                      nullptr, nullptr);
  return narrow;
}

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
