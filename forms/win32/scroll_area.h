// SPDX-License-Identifier: MIT

// The scrolling of a form's client area: a scroll bar in each direction in
// which the client area is smaller than the controls' extent, and the
// offset at which the controls are placed. Where the controls are and how
// they are placed is the form's.
#ifndef NEXTYEAR_FORMS_WIN32_SCROLL_AREA_H_
#define NEXTYEAR_FORMS_WIN32_SCROLL_AREA_H_

#include <windows.h>

#include <functional>

#include "forms/geometry.h"

namespace forms {

class ScrollArea {
 public:
  // `extent` measures the controls' extent; `place_controls` places them
  // again at the offset, once it has changed.
  ScrollArea(std::function<SIZE()> extent,
             std::function<void()> place_controls);

  // The window whose client area scrolls; before any other call.
  void Attach(HWND window) { window_ = window; }

  // How far the client area is scrolled.
  POINT Position() const { return position_; }

  // Shows the scroll bars that the client area's size needs and hides the
  // others, scrolling back where the content would end short of the edge.
  void Fit();

  // Runs `place`, which places controls, without fitting the bars after
  // each; fits them once afterwards.
  void PlaceWithoutFitting(const std::function<void()>& place);

  // A scroll bar's request (SB_LINEUP...) on `bar` (SB_HORZ or SB_VERT).
  void Scroll(int bar, WORD request);

  // A notch of the mouse wheel scrolls a line, where there is a vertical
  // bar.
  void Wheel(int delta);

  // Scrolls so that `bounds`, on the unscrolled client area, is in view.
  void ShowRect(Rect bounds);

 private:
  void ScrollTo(POINT position);

  std::function<SIZE()> extent_;
  std::function<void()> place_controls_;
  HWND window_ = nullptr;
  POINT position_{0, 0};
  bool fitting_ = false;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIN32_SCROLL_AREA_H_
