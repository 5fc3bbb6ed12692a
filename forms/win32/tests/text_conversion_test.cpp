// SPDX-License-Identifier: MIT

// The texts crossing the seam between the layer's UTF-8 and the system's
// UTF-16, unpaired surrogates included.
#include <gtest/gtest.h>

#include <string>

#include "forms/platform/windows/text.h"

namespace {

struct RoundTrip {
  const char* rule;
  std::wstring wide;
  std::string narrow;
};

const RoundTrip kRoundTrips[] = {
    {"ASCII", L"2026", "2026"},
    {"Japanese", L"\u6765\u5e74", "\xE6\x9D\xA5\xE5\xB9\xB4"},
    {"a NUL is text",
     std::wstring(L"19\0"
                  L"98",
                  5),
     std::string("19\0"
                 "98",
                 5)},
    {"a pair of surrogates is one four-byte character", L"\xD83D\xDE00",
     "\xF0\x9F\x98\x80"},
    {"an unpaired high surrogate keeps its value",
     L"1\xD800"
     L"9",
     "1\xED\xA0\x80"
     "9"},
    {"an unpaired low surrogate keeps its value", L"\xDFFF", "\xED\xBF\xBF"},
    {"a low surrogate before a high one pairs with nothing", L"\xDC00\xD800",
     "\xED\xB0\x80\xED\xA0\x80"},
    {"a leading byte-order mark is text",
     L"\xFEFF"
     L"98",
     "\xEF\xBB\xBF"
     "98"},
};

TEST(TextConversion, CarriesEveryUtf16TextThereAndBack) {
  for (const RoundTrip& test : kRoundTrips) {
    EXPECT_EQ(forms::ToUtf8(test.wide), test.narrow) << test.rule;
    EXPECT_EQ(forms::ToWide(test.narrow), test.wide) << test.rule;
  }
}

struct Invalid {
  const char* rule;
  std::string narrow;
  std::wstring wide;
};

const Invalid kInvalid[] = {
    {"a stray continuation byte",
     "1\x80"
     "2",
     L"1\xFFFD"
     L"2"},
    {"a sequence cut short at the end", "1\xE6\x9D", L"1\xFFFD\xFFFD"},
    {"an overlong encoding", "\xC0\xAF", L"\xFFFD\xFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
    {"a byte that starts nothing", "\xFF", L"\xFFFD"},
};

TEST(TextConversion, InvalidUtf8BecomesReplacementCharacters) {
  for (const Invalid& test : kInvalid) {
    EXPECT_EQ(forms::ToWide(test.narrow), test.wide) << test.rule;
  }
}

}  // namespace
