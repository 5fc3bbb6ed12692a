// SPDX-License-Identifier: MIT

// The arithmetic of a form's client area that scrolls, for a backend whose
// toolkit leaves it to the program: which scroll bars the area needs, and
// how far it scrolls to bring a control into view. Measuring the window
// and moving the bars are the backend's.
#ifndef NEXTYEAR_FORMS_CLIENT_SCROLLING_H_
#define NEXTYEAR_FORMS_CLIENT_SCROLLING_H_

#include "forms/geometry.h"

namespace forms {

// The scroll bars a client area shows, and the part of the extent in view.
struct ScrollBars {
  bool horizontal = false;
  bool vertical = false;
  // The page: as large as the extent in a direction without a bar.
  Size page;
};

// The bars that a client area of `room` pixels, measured without any bar,
// needs to show `extent`, for bars `bar.width` wide (the vertical one) and
// `bar.height` high (the horizontal one). A bar in one direction takes room
// from the other, and so may make that one needed too.
ScrollBars ScrollBarsFor(Size extent, Size room, Size bar);

// Where a client area of `view` pixels, scrolled to `position`, scrolls to
// show `bounds` (on the unscrolled area): as little as brings it into view,
// its top-left corner first where it is larger than the view.
Point ScrolledToShow(Point position, Size view, Rect bounds);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_CLIENT_SCROLLING_H_
