// SPDX-License-Identifier: MIT

// Lower-casing on Linux, with the C library's tables and no locale set by
// the program: the results are those the title rule has always given.
#include <gtest/gtest.h>

#include <string>

#include "forms/platform.h"

namespace {

struct LowerCaseCase {
  const char* rule;
  std::string text;
  std::string lowered;
};

const LowerCaseCase kLowerCaseCases[] = {
    {"ASCII capitals are lowered, the rest kept", "MY.TOOL-2", "my.tool-2"},
    {"Latin letters with diacritics", "ÄÖÜÉ", "äöüé"},
    {"Greek capitals, a final sigma as any other", "ΝΕΑΣ", "νεασ"},
    {"Cyrillic capitals", "ГОД", "год"},
    {"full-width letters", "ＡＢＣ", "ａｂｃ"},
    {"letters outside the BMP: Deseret lowered, mathematical kept",
     "\U0001D400\U00010400", "\U0001D400\U00010428"},
    {"Japanese unchanged", "来年ｶﾅ", "来年ｶﾅ"},
    {"a dotted capital I becomes i and a combining dot", "İ", "i\u0307"},
    {"each byte of an invalid sequence becomes U+FFFD",
     "A\xE6\x9D"
     "B\xC0\xAF\xFF",
     "a\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD"},
    {"a truncated sequence at the end", "Z\xF0\x9F\x98", "z\uFFFD\uFFFD\uFFFD"},
    {"encoded surrogates are invalid", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    {"the empty text", "", ""},
};

TEST(LowerCase, FollowsUnicodeInAnyLocale) {
  for (const LowerCaseCase& test : kLowerCaseCases) {
    EXPECT_EQ(forms::platform::LowerCase(test.text), test.lowered) << test.rule;
  }
}

}  // namespace
