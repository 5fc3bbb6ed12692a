// SPDX-License-Identifier: MIT

// The arithmetic of a message box of the program's own, which a backend
// draws where the toolkit's box cannot show a very long text: how much of
// the monitor its text may take, how the wrapped text fits there, and
// which lines a scrolled view shows. Measuring and drawing are the
// backend's.
#ifndef NEXTYEAR_FORMS_LONG_TEXT_LAYOUT_H_
#define NEXTYEAR_FORMS_LONG_TEXT_LAYOUT_H_

#include <functional>

#include "forms/geometry.h"
#include "forms/text_wrapping.h"

namespace forms {

// The largest size a message box's text takes on a work area of
// `work_area` before it wraps and before it scrolls: half its width and
// three fifths of its height, rounded down, which leaves room for the icon,
// the button and the frame. Sizes are taken as they are; a negative one
// gives a negative limit.
Size MessageTextLimits(Size work_area);

// How a wrapped text fits its limits.
struct LongTextFit {
  // The text wrapped at the width it is shown at.
  WrappedText wrapped;
  // Whether it is taller than the limit and so shows a scroll bar.
  bool scrolls = false;
  // The scroll bar's width where it scrolls, else 0.
  int scroll_bar = 0;
  // The lines in view at once, at least 1 and never more than the text has
  // (an empty text is one empty line), and the height they take.
  int visible_lines = 1;
  int height = 0;
};

// Wraps a text with `wrap(width)` at the limits' width, and where that is
// taller than their height, once more at that width less `scroll_bar_width`
// so that the bar takes its room from the text. `line_height` is at least 1.
LongTextFit FitLongText(Size limits, int line_height, int scroll_bar_width,
                        const std::function<WrappedText(int width)>& wrap);

// The highest line that may stand at the top of a view of `visible_lines`
// lines of a text of `line_count`, so that the view never ends short of the
// last line: 0 when they all fit.
int LastTopLine(int line_count, int visible_lines);

// `line` as the top line of that view: within 0 and LastTopLine.
int ClampedTopLine(int line, int line_count, int visible_lines);

// Where the parts of such a box stand in its client area: the icon at the
// top left, the text beside it, the button centred below the taller of the
// two, with `margin` pixels around and between them. Sizes are taken as
// they are.
struct MessageBoxLayout {
  Rect icon;
  Rect text;
  Rect button;
  Size client;
};
MessageBoxLayout LayOutMessageBox(int icon_size, Size text, Size button,
                                  int margin);

// The top-left corner of a window of `size` centred on `work_area`, but
// never above or left of it, so that a window larger than the work area
// shows its caption bar and its left edge.
Point CentredOn(Rect work_area, Size size);

// The lines a view `view_height` pixels high draws when `top_line` is at its
// top: from `top_line` up to, not including, the returned line, which is at
// most `line_count`. `line_height` is at least 1.
int EndOfLinesInView(int top_line, int line_count, int line_height,
                     int view_height);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_LONG_TEXT_LAYOUT_H_
