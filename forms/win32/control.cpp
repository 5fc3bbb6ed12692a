// SPDX-License-Identifier: MIT

#include "forms/win32/control.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include "forms/platform/windows/checked.h"
#include "forms/platform/windows/com.h"
#include "forms/win32/form.h"
#include "forms/win32/widget.h"
#include "forms/win32/window_creation.h"

namespace forms {
namespace {

// The property of a control's window that points back at its ControlWindow.
constexpr wchar_t kControlProperty[] = L"forms.control";

constexpr UINT_PTR kSubclassId = 1;

// The service that gives a window of a system class the name assistive
// technology announces. Null where the system has none.
IAccPropServices* AccessibilityAnnotations() {
  IAccPropServices* services = nullptr;
  if (FAILED(CreateComObject(CLSID_AccPropServices, IID_IAccPropServices,
                             reinterpret_cast<void**>(&services)))) {
    return nullptr;
  }
  return services;
}

}  // namespace

ControlWindow::ControlWindow(ControlOwner& owner, FormWindow& form,
                             const wchar_t* window_class, DWORD style,
                             DWORD extended_style)
    : owner_(owner),
      form_(form),
      handle_(CreatedWindow(
          CreateWindowExW(extended_style, window_class, L"",
                          WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                          form.Handle(),
                          reinterpret_cast<HMENU>(
                              static_cast<INT_PTR>(form.NewControlId())),
                          GetModuleHandleW(nullptr), nullptr),
          PeerNotCreated::Peer::Control)) {
  Checked(SetPropW(handle_, kControlProperty, this), "SetPropW");
  Checked(SetWindowSubclass(handle_, Subclass, kSubclassId,
                            reinterpret_cast<DWORD_PTR>(this)),
          "SetWindowSubclass");
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(form.FontHandle()),
               FALSE);
  form_.Add(*this);
}

ControlWindow::~ControlWindow() {
  form_.Remove(*this);
  if (annotated_) {
    if (IAccPropServices* services = AccessibilityAnnotations()) {
      MSAAPROPID name = PROPID_ACC_NAME;
      services->ClearHwndProps(handle_, OBJID_CLIENT, CHILDID_SELF, &name, 1);
      services->Release();
    }
  }
  RemoveWindowSubclass(handle_, Subclass, kSubclassId);
  RemovePropW(handle_, kControlProperty);
  ForgetWindowName(handle_);
  DestroyWindow(handle_);
}

ControlWindow* ControlWindow::Of(HWND window) {
  return window
             ? static_cast<ControlWindow*>(GetPropW(window, kControlProperty))
             : nullptr;
}

void ControlWindow::Place(Rect bounds) {
  bounds_ = bounds;
  const POINT scrolled = form_.ScrollPosition();
  SetWindowPos(handle_, nullptr, bounds.left - scrolled.x,
               bounds.top - scrolled.y, bounds.width, FittedHeight(bounds),
               SWP_NOZORDER | SWP_NOACTIVATE);
  form_.FitScrollBars();
}

LRESULT ControlWindow::HandleMessage(UINT message, WPARAM wparam,
                                     LPARAM lparam) {
  // Only a client of assistive technology asks for the window's accessible
  // object. The name goes to the annotation service then, before the window
  // answers, so that a program no one reads that way never loads the
  // service and COM at start-up.
  if (message == WM_GETOBJECT && !annotated_ && !accessible_name_.empty()) {
    Annotate();
  }
  const LRESULT result = Default(message, wparam, lparam);
  if (message == WM_SETFOCUS) owner_.FocusGained();
  if (message == WM_KILLFOCUS) owner_.FocusLost();
  return result;
}

LRESULT ControlWindow::Default(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefSubclassProc(handle_, message, wparam, lparam);
}

// A window procedure: nothing may unwind through the system that calls it.
LRESULT CALLBACK ControlWindow::Subclass(HWND window, UINT message,
                                         WPARAM wparam, LPARAM lparam, UINT_PTR,
                                         DWORD_PTR data) noexcept {
  auto* control = reinterpret_cast<ControlWindow*>(data);
  if (control->handle_ != window) {
    return DefSubclassProc(window, message, wparam, lparam);
  }
  return control->HandleMessage(message, wparam, lparam);
}

void ControlWindow::SetControlName(std::string_view name) {
  SetWindowName(handle_, name);
}

// A name given after a client has asked goes to the service at once.
void ControlWindow::SetControlAccessibleName(std::string_view name) {
  accessible_name_ = ToWide(name);
  if (annotated_) Annotate();
}

void ControlWindow::Annotate() {
  IAccPropServices* services = AccessibilityAnnotations();
  if (!services) return;
  if (SUCCEEDED(services->SetHwndPropStr(handle_, OBJID_CLIENT, CHILDID_SELF,
                                         PROPID_ACC_NAME,
                                         accessible_name_.c_str()))) {
    annotated_ = true;
  }
  services->Release();
}

bool ControlWindow::ControlCanFocus() const {
  return IsWindowEnabled(handle_) &&
         (GetWindowLongW(handle_, GWL_STYLE) & WS_VISIBLE);
}

}  // namespace forms
