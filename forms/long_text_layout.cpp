// SPDX-License-Identifier: MIT

#include "forms/long_text_layout.h"

#include <algorithm>

namespace forms {

Size MessageTextLimits(Size work_area) {
  // Multiplies before dividing, as 3 / 5 alone is 0 in integers: 1920 by 1040 gives 960 by 624.
  return {work_area.width * 1 / 2, work_area.height * 3 / 5};
}

LongTextFit FitLongText(Size limits, int line_height, int scroll_bar_width,
                        const std::function<WrappedText(int width)>& wrap) {
  LongTextFit fit;
  fit.wrapped = wrap(limits.width);
  const int line_count = static_cast<int>(fit.wrapped.lines.size());
  // With lines of 20 pixels and a limit of 100, five lines fit exactly and six scroll.
  fit.scrolls = line_count * line_height > limits.height;
  if (fit.scrolls) {
    fit.scroll_bar = scroll_bar_width;
    // The narrower wrap may give more lines than the first, so the count below is taken from this
    // one.
    fit.wrapped = wrap(limits.width - scroll_bar_width);
  }
  // At least one line is shown even where the limit is lower than a line.
  fit.visible_lines = std::min(static_cast<int>(fit.wrapped.lines.size()),
                               std::max(1, limits.height / line_height));
  fit.height = fit.visible_lines * line_height;
  return fit;
}

MessageBoxLayout LayOutMessageBox(int icon_size, Size text, Size button,
                                  int margin) {
  const int body_height = std::max(icon_size, text.height);
  // With a margin of 10, an icon of 32, a text of 200 by 60 and a button of 80 by 25, the client
  // area is 262 by 115 and the button stands at 91, 80.
  const int client_width = margin + icon_size + margin + text.width + margin;
  const int client_height =
      margin + body_height + margin + button.height + margin;
  return {{margin, margin, icon_size, icon_size},
          {margin + icon_size + margin, margin, text.width, text.height},
          {(client_width - button.width) / 2, margin + body_height + margin,
           button.width, button.height},
          {client_width, client_height}};
}

Point CentredOn(Rect work_area, Size size) {
  const int right = work_area.left + work_area.width;
  const int bottom = work_area.top + work_area.height;
  // The sum of both edges is twice the centre: an area from 100 to 900 and a width of 300 give
  // (1000 - 300) / 2 = 350.
  return {std::max(work_area.left, (work_area.left + right - size.width) / 2),
          std::max(work_area.top, (work_area.top + bottom - size.height) / 2)};
}

int LastTopLine(int line_count, int visible_lines) {
  return std::max(0, line_count - visible_lines);
}

int ClampedTopLine(int line, int line_count, int visible_lines) {
  // LastTopLine is never below 0, so the bounds are in the order std::clamp requires.
  return std::clamp(line, 0, LastTopLine(line_count, visible_lines));
}

int EndOfLinesInView(int top_line, int line_count, int line_height,
                     int view_height) {
  int end = top_line;
  // A line counts as soon as its top is in view, so one cut off at the bottom is drawn too: 50
  // pixels with lines of 20 take three.
  while (end < line_count && (end - top_line) * line_height < view_height) {
    ++end;
  }
  return end;
}

}  // namespace forms
