// SPDX-License-Identifier: MIT

// The application's title and the error box's full stop.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/exception_message.h"
#include "forms/text_wrapping.h"
#include "forms/title.h"

namespace {

// Lower-cases ASCII, and turns a text that starts in the middle of a UTF-8
// sequence into U+FFFD and the rest, as a toolkit's lower-casing does: so a
// first character cut in two shows in the title.
std::string LowerCase(std::string_view text) {
  std::string lowered;
  // A byte of the form 10xxxxxx continues a UTF-8 sequence and cannot begin one. Were Ä, the bytes
  // C3 84, cut after its first byte, the rest would begin with 84 and the title would show U+FFFD.
  if (!text.empty() && (static_cast<unsigned char>(text[0]) & 0xC0) == 0x80) {
    lowered = "\uFFFD";
    text.remove_prefix(1);
  }
  for (char byte : text) {
    // Changes A to Z only. The bytes of multi-byte characters are all 0x80 or above and pass
    // through unchanged.
    lowered +=
        byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
  }
  return lowered;
}

struct TitleCase {
  const char* rule;
  const char* path;
  char separator;
  const char* title;
};

// The first path, traced: after the last separator stands MY.TOOL.EXE, the first dot cuts it to
// MY, the M is kept and the rest lowered, which gives My. The first character may be several bytes
// long, two for Ä and four for U+1D400, and must be kept whole.
const TitleCase kTitleCases[] = {
    {"capitals and dots: the first dot cuts", "/opt/tools/MY.TOOL.EXE", '/',
     "My"},
    {"first letter kept as it is, even in lower case", "/usr/bin/nextyear", '/',
     "nextyear"},
    {"mixed case", "/usr/bin/NextYear", '/', "Nextyear"},
    {"directories with dots do not cut", "/home/a.b/c.d/Prog", '/', "Prog"},
    {"no directory", "TOOL", '/', "Tool"},
    {"a backslash ends the directory on Windows",
     "C:\\Program Files\\Tools\\MY.TOOL.EXE", '\\', "My"},
    {"a multi-byte first character stays whole", "/x/ÄBC", '/', "Äbc"},
    {"a first character outside the BMP stays whole", "/x/\U0001D400BC", '/',
     "\U0001D400bc"},
    {"Japanese name unchanged", "/x/来年.exe", '/', "来年"},
    {"a leading dot leaves nothing", "/x/.hidden", '/', ""},
    {"a trailing separator leaves nothing", "/x/", '/', ""},
};

// The lower-casing is handed in by the caller, so the rule is tested here without any toolkit.
TEST(ApplicationTitle, FollowsTheTitleRule) {
  for (const TitleCase& test : kTitleCases) {
    EXPECT_EQ(forms::ApplicationTitle(test.path, test.separator, LowerCase),
              test.title)
        << test.rule;
  }
}

struct FullStopCase {
  const char* rule;
  const char* message;
  const char* shown;
};

// What counts is whether the last character sorts after the full stop, 0x2E. The hyphen, 0x2D, is
// just before it and gets none; the slash, 0x2F, is just after and gets one. The ideographic full
// stop, U+3002, sorts after it too, so a second stop follows it.
const FullStopCase kFullStopCases[] = {
    {"after a Japanese character", "'98 ' は整数ではありません",
     "'98 ' は整数ではありません."},
    {"after a letter", "Bad", "Bad."},
    {"after a digit", "1", "1."},
    {"not after a full stop", "Done.", "Done."},
    {"not after characters before it", "Stop! (now) -", "Stop! (now) -"},
    {"after a slash, which sorts after it", "a/", "a/."},
    {"not after a space", "a ", "a "},
    {"empty stays empty", "", ""},
    {"after an ideographic full stop", "終わり。", "終わり。."},
};

TEST(MessageWithFullStop, AppendsAfterCharactersSortingAfterTheFullStop) {
  for (const FullStopCase& test : kFullStopCases) {
    EXPECT_EQ(forms::MessageWithFullStop(test.message), test.shown)
        << test.rule;
  }
}

// The expected lines are written out as text; the test rebuilds them from the start and length of
// each wrapped line.
struct WrapCase {
  const char* rule;
  std::u16string_view text;
  int width;
  std::vector<std::u16string_view> lines;
};

// Every character is 1 wide, a surrogate pair too.
const WrapCase kWrapCases[] = {
    {"a text that fits is one line", u"ab cd", 10, {u"ab cd"}},
    {"an empty text is one empty line", u"", 10, {u""}},
    {"lines break after the last blank that fits",
     u"ab cd ef",
     6,
     {u"ab cd ", u"ef"}},
    {"a word wider than the view breaks anywhere",
     u"abcdefg",
     3,
     {u"abc", u"def", u"g"}},
    {"line breaks of every kind end lines and belong to none",
     u"a\r\nb\rc\nd",
     10,
     {u"a", u"b", u"c", u"d"}},
    {"a pair of surrogates is never split",
     u"a\U0001F600b",
     2,
     {u"a\U0001F600", u"b"}},
    {"a blank where the line is full stays on it",
     u"abc def",
     3,
     {u"abc", u" ", u"def"}},
};

// Two cases, traced. In "ab cd ef" at 6, the e would make 7, so the line ends after the last
// blank. In "abc def" at 3, the blank itself no longer fits and starts the second line; d and e
// join it, f would make 4, and the line is broken after that blank, with d and e carried over to
// the third.
TEST(WrapText, BreaksAtBlanksAnywhereInLongWordsAndAtLineBreaks) {
  for (const WrapCase& test : kWrapCases) {
    const forms::WrappedText wrapped = forms::WrapText(
        test.text, test.width, [](std::size_t, std::size_t) { return 1; });
    std::vector<std::u16string_view> lines;
    for (const forms::WrappedLine& line : wrapped.lines) {
      // A "\r\n" counts as one break, and its characters lie between the lines, in none of them; a
      // start off by one would show here as a stray character.
      lines.push_back(test.text.substr(line.start, line.length));
    }
    EXPECT_EQ(lines, test.lines) << test.rule;
  }
}

}  // namespace
