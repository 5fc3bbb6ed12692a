// SPDX-License-Identifier: MIT

// Wraps a plain text into lines for a view that draws it a line at a time:
// at blanks where it can, anywhere in a word wider than the view, and at
// every line break. The time it takes grows with the text's length alone,
// which a toolkit's own layout of one long paragraph does not. How wide a
// character is, is the caller's to say.
#ifndef NEXTYEAR_FORMS_TEXT_WRAPPING_H_
#define NEXTYEAR_FORMS_TEXT_WRAPPING_H_

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace forms {

struct WrappedLine {
  std::size_t start;
  std::size_t length;
};

struct WrappedText {
  std::vector<WrappedLine> lines;
  // The width of the widest line, in the units of the advances.
  int widest = 0;
};

// Wraps `text`, UTF-16 code units, at `width`. `advance(at, units)` gives
// the width of the character of `units` code units (1, or 2 for a
// surrogate pair) at `at`. "\r\n", "\r" and "\n" end a line and belong to
// none; a blank at which a line is broken stays at the end of that line. A
// line holds at least one character, so a character wider than `width`
// stands alone. An empty text is one empty line. Never fails.
template <class Unit, class Advance>
WrappedText WrapText(std::basic_string_view<Unit> text, int width,
                     Advance advance) {
  WrappedText wrapped;
  std::size_t start = 0;
  int line_width = 0;
  // Just after the last blank on the line, and the width up to there.
  std::size_t after_blank = 0;
  int width_to_blank = 0;
  const auto end_line = [&](std::size_t end, std::size_t next, int shown) {
    wrapped.lines.push_back({start, end - start});
    wrapped.widest = std::max(wrapped.widest, shown);
    start = next;
    line_width = 0;
    after_blank = 0;
  };
  for (std::size_t at = 0; at < text.size();) {
    const auto unit = static_cast<char16_t>(text[at]);
    if (unit == u'\n' || unit == u'\r') {
      const std::size_t next =
          unit == u'\r' && at + 1 < text.size() && text[at + 1] == Unit(u'\n')
              ? at + 2
              : at + 1;
      end_line(at, next, line_width);
      at = next;
      continue;
    }
    const bool pair = unit >= 0xD800 && unit < 0xDC00 && at + 1 < text.size() &&
                      static_cast<char16_t>(text[at + 1]) >= 0xDC00 &&
                      static_cast<char16_t>(text[at + 1]) < 0xE000;
    const std::size_t units = pair ? 2 : 1;
    const int character_width = advance(at, units);
    if (line_width + character_width > width && at > start) {
      if (after_blank > start && unit != u' ') {
        const int carried = line_width - width_to_blank;
        end_line(after_blank, after_blank, width_to_blank);
        line_width = carried;
      } else {
        end_line(at, at, line_width);
      }
    }
    line_width += character_width;
    at += units;
    if (unit == u' ') {
      after_blank = at;
      width_to_blank = line_width;
    }
  }
  end_line(text.size(), text.size(), line_width);
  return wrapped;
}

// WrapText, asking `measure(at, units)` once only for each character of
// one code unit, however often it comes: a long text has few different
// characters, and measuring them is what takes the time.
template <class Unit, class Measure>
WrappedText WrapTextMeasuringOnce(std::basic_string_view<Unit> text, int width,
                                  Measure measure) {
  std::unordered_map<Unit, int> widths;
  return WrapText(text, width, [&](std::size_t at, std::size_t units) {
    if (units > 1) return measure(at, units);
    const auto [known, added] = widths.try_emplace(text[at], 0);
    if (added) known->second = measure(at, units);
    return known->second;
  });
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_TEXT_WRAPPING_H_
