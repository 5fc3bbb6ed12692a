// SPDX-License-Identifier: MIT

#include "forms/client_scrolling.h"

namespace forms {

// Works out from sizes alone which scroll bars an area needs and how far it must scroll; neither
// function keeps any state.
ScrollBars ScrollBarsFor(Size extent, Size room, Size bar) {
  ScrollBars bars;
  bars.horizontal = extent.width > room.width;
  bars.vertical =
      extent.height > room.height - (bars.horizontal ? bar.height : 0);
  // Asked again because a vertical bar narrows the room: an extent of 100x95 in a room of 100x90
  // with bars of 10 needs the vertical bar, which leaves a width of 90 and so calls for the
  // horizontal one too.
  bars.horizontal = extent.width > room.width - (bars.vertical ? bar.width : 0);
  bars.page.width = bars.horizontal
                        ? room.width - (bars.vertical ? bar.width : 0)
                        : extent.width;
  bars.page.height = bars.vertical
                         ? room.height - (bars.horizontal ? bar.height : 0)
                         : extent.height;
  return bars;
}

Point ScrolledToShow(Point position, Size view, Rect bounds) {
  Point wanted = position;
  if (bounds.left + bounds.width > wanted.x + view.width) {
    wanted.x = bounds.left + bounds.width - view.width;
  }
  // Tested after the right edge, so that the left edge wins when the bounds are wider than the
  // view.
  if (bounds.left < wanted.x) wanted.x = bounds.left;
  if (bounds.top + bounds.height > wanted.y + view.height) {
    wanted.y = bounds.top + bounds.height - view.height;
  }
  if (bounds.top < wanted.y) wanted.y = bounds.top;
  return wanted;
}

}  // namespace forms
