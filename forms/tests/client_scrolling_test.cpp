// SPDX-License-Identifier: MIT

// The scroll bars a client area needs, and where it scrolls to show a
// control.
#include "forms/client_scrolling.h"

#include <gtest/gtest.h>

namespace {

// `room` is the space before bars are taken off, and `page` is the part of the extent that shows
// in what is left.
struct BarsCase {
  const char* rule;
  forms::Size room;
  bool horizontal;
  bool vertical;
  forms::Size page;
};

// The extent of 227 by 68; bars 17 wide and 17 high.
const BarsCase kBarsCases[] = {
    {"room for all: no bar, the page the whole extent",
     {300, 100},
     false,
     false,
     {227, 68}},
    {"too narrow: a horizontal bar alone", {200, 100}, true, false, {200, 68}},
    {"too low: a vertical bar alone", {300, 60}, false, true, {227, 60}},
    {"the horizontal bar makes the area too low for the rest",
     {200, 80},
     true,
     true,
     {183, 63}},
    {"the vertical bar makes the area too narrow for the rest",
     {240, 60},
     true,
     true,
     {223, 43}},
    {"exactly the extent: no bar", {227, 68}, false, false, {227, 68}},
};

// One bar can force the other. In a room of 200 by 80 the width 227 needs a horizontal bar, which
// leaves 80 - 17 = 63 for a height of 68; the vertical bar then leaves 200 - 17 = 183, so the page
// is 183 by 63.
TEST(ScrollBarsFor, ShowsABarWhereTheExtentDoesNotFit) {
  for (const BarsCase& test : kBarsCases) {
    const forms::ScrollBars bars =
        forms::ScrollBarsFor({227, 68}, test.room, {17, 17});
    EXPECT_EQ(bars.horizontal, test.horizontal) << test.rule;
    EXPECT_EQ(bars.vertical, test.vertical) << test.rule;
    EXPECT_EQ(bars.page, test.page) << test.rule;
  }
}

// `position` and `shown` are the scroll positions before and after; `bounds` is measured from the
// extent's corner, not the view's.
struct ShowCase {
  const char* rule;
  forms::Point position;
  forms::Rect bounds;
  forms::Point shown;
};

// A view of 100 by 50.
const ShowCase kShowCases[] = {
    {"in view: no scrolling", {0, 0}, {10, 10, 50, 20}, {0, 0}},
    {"past the right and bottom edges: just far enough",
     {0, 0},
     {120, 40, 30, 20},
     {50, 10}},
    {"left of and above the view: back to its corner",
     {80, 60},
     {16, 16, 121, 20},
     {16, 16}},
    {"larger than the view: its top-left corner",
     {0, 0},
     {30, 20, 200, 100},
     {30, 20}},
};

// For bounds {120, 40, 30, 20} the right edge is 150 and the bottom 60, so a view of 100 by 50
// scrolls to {50, 10}. A control larger than the view cannot fit, and its left and top edges win.
TEST(ScrolledToShow, ScrollsAsLittleAsBringsTheControlIntoView) {
  for (const ShowCase& test : kShowCases) {
    const forms::Point shown =
        forms::ScrolledToShow(test.position, {100, 50}, test.bounds);
    EXPECT_EQ(shown, test.shown) << test.rule;
  }
}

}  // namespace
