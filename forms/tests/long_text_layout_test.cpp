// SPDX-License-Identifier: MIT

// The arithmetic of the message box of the program's own: the room its text
// takes, how a wrapped text fits it, and the lines a scrolled view shows.
#include "forms/long_text_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace {

using forms::Size;

// The second size shows the rounding: half of 1001 is 500.5 and gives 500, and three fifths of
// 1004 is 602.4 and gives 602. Dividing by 5 before multiplying by 3 would lose more, and give
// 600.
TEST(MessageTextLimits, HalfTheWidthAndThreeFifthsOfTheHeightRoundedDown) {
  EXPECT_EQ(forms::MessageTextLimits({1920, 1040}), (Size{960, 624}));
  EXPECT_EQ(forms::MessageTextLimits({1001, 1004}), (Size{500, 602}));
  EXPECT_EQ(forms::MessageTextLimits({0, 0}), (Size{0, 0}));
}

// `lines` counts the whole wrapped text, `visible_lines` only those the view shows at once; they
// differ only where the text scrolls.
struct FitCase {
  const char* rule;
  std::u16string_view text;
  Size limits;
  bool scrolls;
  int widest;
  int lines;
  int visible_lines;
};

// Every character is 10 wide, every line 20 high, a scroll bar 15 wide.
const FitCase kFitCases[] = {
    {"a text within the limits shows whole",
     u"abc def",
     {100, 100},
     false,
     70,
     1,
     1},
    {"a text wider than the limit wraps at it",
     u"abcdefghijkl",
     {100, 100},
     false,
     100,
     2,
     2},
    {"a taller text scrolls, wrapped again beside the bar",
     u"abcdefghijklmnop",
     {100, 30},
     true,
     80,
     2,
     1},
    {"the view shows the lines that fit the height",
     u"a\nb\nc\nd\ne",
     {100, 70},
     true,
     10,
     5,
     3},
    {"a height below one line still shows one",
     u"a\nb",
     {100, 5},
     true,
     10,
     2,
     1},
    {"an empty text is one line", u"", {100, 100}, false, 0, 1, 1},
};

// The 16 letters show the two passes. At width 100 they take two lines, 40 high, which is over the
// limit of 30, so a bar is needed. Beside it 85 remains, room for 8 letters a line: two lines
// again, now 80 wide, of which one is visible.
TEST(FitLongText, WrapsScrollsAndShowsWhatFits) {
  for (const FitCase& test : kFitCases) {
    // Records each width the text is wrapped at, to show below that the narrower one is tried only
    // when there is a bar.
    std::map<int, int> wraps_at;
    const forms::LongTextFit fit =
        forms::FitLongText(test.limits, 20, 15, [&](int width) {
          ++wraps_at[width];
          return forms::WrapText(test.text, width,
                                 [](std::size_t, std::size_t) { return 10; });
        });
    EXPECT_EQ(fit.scrolls, test.scrolls) << test.rule;
    EXPECT_EQ(fit.scroll_bar, test.scrolls ? 15 : 0) << test.rule;
    // The narrower width is 100 - 15 = 85. A text that fits must never be wrapped at it, which
    // would be wasted work on a long text.
    EXPECT_EQ(wraps_at.count(test.limits.width - 15), test.scrolls ? 1U : 0U)
        << test.rule;
    EXPECT_EQ(fit.wrapped.widest, test.widest) << test.rule;
    EXPECT_EQ(static_cast<int>(fit.wrapped.lines.size()), test.lines)
        << test.rule;
    EXPECT_EQ(fit.visible_lines, test.visible_lines) << test.rule;
    // The height is whole lines, not the limit: a limit of 70 gives 3 lines and 60. A limit of 5
    // still gives one line and 20, which is more than the limit.
    EXPECT_EQ(fit.height, test.visible_lines * 20) << test.rule;
  }
}

struct TopLineCase {
  const char* rule;
  int line;
  int line_count;
  int visible_lines;
  int top_line;
};

// The last top line is the line count less the visible lines: 10 - 4 = 6, so 8 becomes 6. For 3
// lines in a view of 4 that would be -1, and the lower bound of 0 has to win.
const TopLineCase kTopLineCases[] = {
    {"a line within the range stays", 3, 10, 4, 3},
    {"the view never ends short of the last line", 8, 10, 4, 6},
    {"nothing above the first line", -2, 10, 4, 0},
    {"a text that fits never scrolls", 1, 3, 4, 0},
};

TEST(ClampedTopLine, KeepsTheViewOnTheText) {
  for (const TopLineCase& test : kTopLineCases) {
    EXPECT_EQ(
        forms::ClampedTopLine(test.line, test.line_count, test.visible_lines),
        test.top_line)
        << test.rule;
  }
}

// `end` is one past the last line to draw, so a loop from `top_line` up to it draws the view.
struct InViewCase {
  const char* rule;
  int top_line;
  int line_count;
  int view_height;
  int end;
};

// Lines 20 high.
const InViewCase kInViewCases[] = {
    {"the lines that fit the view", 0, 10, 60, 3},
    {"a line cut by the bottom edge is drawn", 2, 10, 50, 5},
    {"no line past the last", 8, 10, 100, 10},
    {"a view of no height draws nothing", 4, 10, 0, 4},
};

TEST(EndOfLinesInView, DrawsWhatReachesIntoTheView) {
  for (const InViewCase& test : kInViewCases) {
    EXPECT_EQ(forms::EndOfLinesInView(test.top_line, test.line_count, 20,
                                      test.view_height),
              test.end)
        << test.rule;
  }
}

struct BoxLayoutCase {
  const char* rule;
  forms::Size text;
  forms::MessageBoxLayout layout;
};

// An icon of 32, a button of 88 by 24, margins of 12.
const BoxLayoutCase kBoxLayoutCases[] = {
    {"a text lower than the icon: the button below the icon",
     {200, 20},
     {{12, 12, 32, 32}, {56, 12, 200, 20}, {90, 56, 88, 24}, {268, 92}}},
    {"a text taller than the icon: the button below the text",
     {300, 400},
     {{12, 12, 32, 32}, {56, 12, 300, 400}, {140, 424, 88, 24}, {368, 460}}},
};

// The first case, traced: the text starts at 12 + 32 + 12 = 56. The taller of icon and text is 32,
// so the button's top is 12 + 32 + 12 = 56. The client is 56 + 200 + 12 = 268 wide and 56 + 24 +
// 12 = 92 high, and the button is centred in it at (268 - 88) / 2 = 90. In the second case the
// text is the taller and puts the button at 12 + 400 + 12 = 424.
TEST(LayOutMessageBox, IconTextAndButtonWithMarginsBetween) {
  for (const BoxLayoutCase& test : kBoxLayoutCases) {
    const forms::MessageBoxLayout layout =
        forms::LayOutMessageBox(32, test.text, {88, 24}, 12);
    EXPECT_EQ(layout.icon, test.layout.icon) << test.rule;
    EXPECT_EQ(layout.text, test.layout.text) << test.rule;
    EXPECT_EQ(layout.button, test.layout.button) << test.rule;
    EXPECT_EQ(layout.client, test.layout.client) << test.rule;
  }
}

struct CentringCase {
  const char* rule;
  forms::Rect work_area;
  forms::Size size;
  forms::Point position;
};

// The work area is given as left, top, width and height. On the second monitor the exact centre is
// -1000 + 899 / 2 = -550.5 and -800 + 699 / 2 = -450.5, expected as -550 and -450; halving the
// free space first and dropping its fraction would give -551 and -451.
const CentringCase kCentringCases[] = {
    {"centred", {0, 0, 1000, 800}, {200, 100}, {400, 350}},
    {"on a monitor left of and above the first",
     {-1000, -800, 999, 799},
     {100, 100},
     {-550, -450}},
    {"larger than the work area: at its top left",
     {100, 50, 300, 200},
     {400, 300},
     {100, 50}},
};

// In the last case the free space is negative, 300 - 400 across and 200 - 300 down, and the
// position stays at the area's own corner.
TEST(CentredOn, CentresButNeverAboveOrLeftOfTheWorkArea) {
  for (const CentringCase& test : kCentringCases) {
    const forms::Point position = forms::CentredOn(test.work_area, test.size);
    EXPECT_EQ(position.x, test.position.x) << test.rule;
    EXPECT_EQ(position.y, test.position.y) << test.rule;
  }
}

// At width 7, with a as 3 and all else as 2, the text breaks inside a word, after a blank and
// between the two pairs, so the comparison covers each way of ending a line.
TEST(WrapTextMeasuringOnce, MeasuresEachCharacterOnceAndWrapsAsWrapText) {
  const std::u16string_view text = u"abab ab\U0001F600\U0001F600 ba";
  std::map<std::u16string_view, int> measured;
  const auto width = [&](std::size_t at, std::size_t units) {
    // The key is the character itself and not its position, so all occurrences of a letter add to
    // one count.
    ++measured[text.substr(at, units)];
    return text[at] == u'a' ? 3 : 2;
  };
  const forms::WrappedText once = forms::WrapTextMeasuringOnce(text, 7, width);
  EXPECT_EQ(measured[u"a"], 1);
  EXPECT_EQ(measured[u"b"], 1);
  EXPECT_EQ(measured[u" "], 1);
  // A pair of surrogates is measured whole, each time.
  EXPECT_EQ(measured[u"\U0001F600"], 2);
  // Runs after the counts have been checked, because `width` counts these calls too.
  const forms::WrappedText every = forms::WrapText(text, 7, width);
  // An ASSERT, as the loop indexes both lists by the length of one.
  ASSERT_EQ(once.lines.size(), every.lines.size());
  for (std::size_t i = 0; i < once.lines.size(); ++i) {
    EXPECT_EQ(once.lines[i].start, every.lines[i].start);
    EXPECT_EQ(once.lines[i].length, every.lines[i].length);
  }
  EXPECT_EQ(once.widest, every.widest);
}

}  // namespace
