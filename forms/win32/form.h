// SPDX-License-Identifier: MIT

// The window of a form: a top-level window owned by the application's
// window, whose client area scrolls when it is smaller than the controls'
// extent (scroll_area.h) and which keeps its outer size. It reports
// activation, closing and a new resolution to the layer, which decides
// where the focus goes and what closing means.
#ifndef NEXTYEAR_FORMS_WIN32_FORM_H_
#define NEXTYEAR_FORMS_WIN32_FORM_H_

#include <windows.h>

#include <vector>

#include "forms/widgetset.h"
#include "forms/win32/scroll_area.h"

namespace forms {

class ControlWindow;

class FormWindow : public FormPeer {
 public:
  explicit FormWindow(FormOwner& owner);
  ~FormWindow() override;

  HWND Handle() const { return handle_; }
  FormOwner& Owner() const { return owner_; }
  // The form whose window `window` is, or null.
  static FormWindow* Of(HWND window);

  // Registers the window class of forms; once, before the first form.
  static void RegisterWindowClass();
  static void UnregisterWindowClass();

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

  // For the controls: the font they use, a fresh control id (never IDOK or
  // IDCANCEL), how far the client area is scrolled, and their comings and
  // goings.
  HFONT FontHandle() const { return font_; }
  int NewControlId() { return next_control_id_++; }
  POINT ScrollPosition() const { return scroll_area_.Position(); }
  void Add(ControlWindow& control);
  void Remove(ControlWindow& control);

  // Shows a scroll bar in each direction in which the client area is
  // smaller than the controls' extent, and hides it where it is not.
  void FitScrollBars() { scroll_area_.Fit(); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam,
                                    LPARAM lparam) noexcept;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void PlaceControls();
  SIZE Extent() const;

  FormOwner& owner_;
  HWND handle_ = nullptr;
  HFONT font_ = nullptr;
  Font font_description_;
  int system_colour_ = COLOR_BTNFACE;
  int text_colour_ = COLOR_WINDOWTEXT;
  int next_control_id_ = 100;
  // Every control's window, in creation order.
  std::vector<ControlWindow*> controls_;
  ScrollArea scroll_area_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_FORM_H_
