// SPDX-License-Identifier: MIT

// What the windows of every kind of control do alike: their name, their
// place on the form's client area, their accessible name, whether they can
// take the focus, and reporting the focus to the layer. `Peer` is the
// seam's peer class.
#ifndef NEXTYEAR_FORMS_WIN32_CONTROL_H_
#define NEXTYEAR_FORMS_WIN32_CONTROL_H_

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/geometry.h"
#include "forms/widgetset.h"

namespace forms {

class FormWindow;

// A control's window: a child of its form's window, of a system class, whose
// messages pass through HandleMessage first.
class ControlWindow {
 public:
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;
  virtual ~ControlWindow();

  HWND Handle() const { return handle_; }
  FormWindow& Form() const { return form_; }

  // The control whose window `window` is, or null.
  static ControlWindow* Of(HWND window);

  // Places the window at `bounds` on the form's client area as it is
  // scrolled now; the control may change the height to fit its font.
  void Place(Rect bounds);
  Rect DesignedBounds() const { return bounds_; }

  // Takes a notification that the window sent its form.
  virtual void Command(WORD notification) { static_cast<void>(notification); }

  // The height the control takes for `bounds` in the form's font.
  virtual int FittedHeight(Rect bounds) const { return bounds.height; }

 protected:
  // Creates a window of class `window_class` with `style` (WS_CHILD and
  // WS_VISIBLE added) on `form`.
  ControlWindow(ControlOwner& owner, FormWindow& form,
                const wchar_t* window_class, DWORD style, DWORD extended_style);

  // Handles a message sent to the window; the default passes it on to the
  // window class.
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

  // What the window class does with a message.
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam);

  void SetControlName(std::string_view name);
  void SetControlAccessibleName(std::string_view name);
  // Gives the accessible name to the system's annotation service.
  void Annotate();
  bool ControlCanFocus() const;

 private:
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wparam,
                                   LPARAM lparam, UINT_PTR id,
                                   DWORD_PTR data) noexcept;

  ControlOwner& owner_;
  FormWindow& form_;
  HWND handle_;
  Rect bounds_;
  std::wstring accessible_name_;
  // Whether the annotation service holds the accessible name: from the
  // first time a client of assistive technology asks for the window.
  bool annotated_ = false;
};

// The seam's ControlPeer calls, on a ControlWindow.
template <class Peer>
class ControlPeerWindow : public ControlWindow, public Peer {
 public:
  using ControlWindow::ControlWindow;

  void SetName(std::string_view name) override { SetControlName(name); }
  void SetBounds(Rect bounds) override { Place(bounds); }
  Rect Bounds() const override;
  void SetAccessibleName(std::string_view name) override {
    SetControlAccessibleName(name);
  }
  // Enabled and shown within its window; every control here takes the focus.
  bool CanFocus() const override { return ControlCanFocus(); }
};

// The window's place on the client area, as the layer measures it: its
// designed place, unscrolled, at its present size.
template <class Peer>
Rect ControlPeerWindow<Peer>::Bounds() const {
  RECT rect;
  GetWindowRect(Handle(), &rect);
  const Rect designed = DesignedBounds();
  return {designed.left, designed.top, rect.right - rect.left,
          rect.bottom - rect.top};
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_CONTROL_H_
