// SPDX-License-Identifier: MIT

#include "core/next_year.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace nextyear {
namespace {

using namespace std::string_literals;

// Runs tables of texts and numbers through StrToInt, TryStrToInt, IntToStr and NextYearMessage and
// compares the results. A row pairs an input with its expected outcome and a label, and the loops
// hand the label to SCOPED_TRACE so that a failed check says which row it came from. Refused texts
// must give nullopt or EConvertError, whose message is compared in tests of its own.
struct Case {
  const char* rule;
  // A std::string rather than a C string, so that a row can be built by concatenation, as the one
  // with forty zeros is.
  std::string text;
  std::int32_t value;
};

// Texts that convert, each row naming the rule it checks.
const Case kWholeNumbers[] = {
    {"plain decimal", "98", 98},
    {"leading spaces are skipped", "   98", 98},
    {"a single zero", "0", 0},
    {"minus", "-1", -1},
    {"plus", "+7", 7},
    {"leading zeros", "007", 7},
    {"minus zero is zero", "-0", 0},
    {"plus zero is zero", "+000", 0},
    {"largest value", "2147483647", 2147483647},
    {"smallest value", "-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"many leading zeros before the largest value", "0000000002147483647",
     2147483647},
    {"dollar prefix", "$1F", 31},
    {"x prefix", "x1F", 31},
    {"X prefix", "X1F", 31},
    {"0x prefix", "0x1F", 31},
    {"0X prefix", "0X1F", 31},
    {"hexadecimal digits in either case", "$aBcDeF", 0xABCDEF},
    {"spaces before a hexadecimal prefix", "  0x10", 16},
    {"eight F digits are minus one", "$FFFFFFFF", -1},
    {"top bit set is the smallest value", "$80000000",
     std::numeric_limits<std::int32_t>::min()},
    {"largest positive in hexadecimal", "$7FFFFFFF", 2147483647},
    {"hexadecimal leading zeros do not count", "$000000001", 1},
    {"many hexadecimal leading zeros", "0x" + std::string(40, '0') + "FF", 255},
    {"hexadecimal zero", "$0", 0},
};

// Both functions must give the same value. Hexadecimal is read as a 32-bit pattern, so "$FFFFFFFF"
// expects -1, while decimal input is held to the signed range.
TEST(StrToIntTest, ConvertsWholeNumbers) {
  for (const Case& c : kWholeNumbers) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(StrToInt(c.text), c.value);
    EXPECT_EQ(TryStrToInt(c.text), c.value);
  }
}

struct Failure {
  const char* rule;
  std::string text;
};

// Near neighbours of accepted texts mark the limits: "$000000001" converts because its zeros do
// not count, but "$100000000" has nine significant digits and fails. The NUL row is three
// characters long, since the s suffix covers the joined literals "9\0" and "8".
const Failure kNotWholeNumbers[] = {
    {"empty", ""},
    {"spaces only", "   "},
    {"trailing space", "98 "},
    {"tab is not a blank", "\t98"},
    {"ideographic space is not a blank", "\u300098"},
    {"sign alone (minus)", "-"},
    {"sign alone (plus)", "+"},
    {"space after sign", "- 1"},
    {"second sign", "--1"},
    {"mixed signs", "+-1"},
    {"sign before dollar prefix", "-$1F"},
    {"sign before 0x prefix", "+0x1F"},
    {"dollar alone", "$"},
    {"x alone", "x"},
    {"0x alone", "0x"},
    {"hexadecimal digits without a prefix", "1F"},
    {"decimal with a letter", "9a"},
    {"zero before a prefix", "00x1F"},
    {"prefix twice", "$$1"},
    {"letter beyond F in hexadecimal", "$1G"},
    {"trailing space after hexadecimal", "$1F "},
    {"one past the largest value", "2147483648"},
    {"one below the smallest value", "-2147483649"},
    {"far beyond the range", "99999999999999999999"},
    {"nine significant hexadecimal digits", "$100000000"},
    {"nine significant hexadecimal F digits", "$FFFFFFFFF"},
    {"decimal point", "98.0"},
    {"digit-group separator", "1,000"},
    {"full-width digits", "\uFF19\uFF18"},
    {"half-width katakana", "\uFF71"},
    {"a lone byte of invalid UTF-8", "9\xFF"},
    {"embedded NUL",
     "9\0"s
     "8"},
    {"Japanese text", "平成"},
};

TEST(StrToIntTest, RejectsTextsThatAreNotWholeNumbers) {
  for (const Failure& c : kNotWholeNumbers) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(TryStrToInt(c.text), std::nullopt);
    EXPECT_THROW(StrToInt(c.text), EConvertError);
  }
}

TEST(StrToIntTest, FailureQuotesTheWholeTextExactly) {
  // The s suffix on the NUL row matters: built from a plain literal, the string would end at the
  // NUL and hold only "a".
  const Failure kQuoted[] = {
      {"trailing space kept", "98 "},
      {"empty quoted as empty", ""},
      {"format specifiers not interpreted", "%s%d%n{}{0}"},
      {"quotes and markup kept", "'<b>1</b>' \"a < b\""},
      {"invalid UTF-8 kept byte for byte", "\xFF\xFE\x80"},
      {"embedded NUL kept", "a\0b"s},
  };
  for (const Failure& c : kQuoted) {
    SCOPED_TRACE(c.rule);
    // EXPECT_THROW would check only the exception's type; catching it here gives access to the
    // message.
    try {
      StrToInt(c.text);
      // ADD_FAILURE does not leave the test, so the remaining rows still run.
      ADD_FAILURE() << "no exception";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), "'" + c.text + "' は整数ではありません");
      EXPECT_EQ(error.Message(), ConvertErrorMessage(c.text));
      // EXPECT_STREQ stops at the first NUL, so for the row with one it compares only the opening
      // quote and the a; the comparisons of Message() above cover the rest.
      EXPECT_STREQ(error.what(), error.Message().c_str());
    }
  }
}

TEST(IntToStrTest, WritesPlainDecimalDigits) {
  const Case kValues[] = {
      {"zero", "0", 0},
      {"positive has no plus", "2027", 2027},
      {"negative has a minus", "-1", -1},
      {"largest value", "2147483647", 2147483647},
      {"smallest value", "-2147483648",
       std::numeric_limits<std::int32_t>::min()},
      {"no grouping", "1000000", 1000000},
  };
  for (const Case& c : kValues) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(IntToStr(c.value), c.text);
    // What IntToStr writes must be readable by StrToInt, down to -2147483648.
    EXPECT_EQ(StrToInt(IntToStr(c.value)), c.value);
  }
}

TEST(NextYearMessageTest, NamesTheFollowingYear) {
  struct Sentence {
    const char* rule;
    std::string text;
    std::string sentence;
  };
  // The expected year is the converted value plus one in 32 bits, so 2147483647 gives -2147483648,
  // and "$FFFFFFFF", read as -1, gives 0.
  const Sentence kSentences[] = {
      {"ordinary year", "2026", "来年は2027年です。"},
      {"padded year", "   98", "来年は99年です。"},
      {"minus one becomes zero", "-1", "来年は0年です。"},
      {"minus zero", "-0", "来年は1年です。"},
      {"hexadecimal year", "0x1F", "来年は32年です。"},
      {"hexadecimal minus one becomes zero", "$FFFFFFFF", "来年は0年です。"},
      {"largest value wraps around", "2147483647", "来年は-2147483648年です。"},
      {"largest hexadecimal wraps around", "$7FFFFFFF",
       "来年は-2147483648年です。"},
      {"smallest value", "-2147483648", "来年は-2147483647年です。"},
  };
  for (const Sentence& c : kSentences) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(NextYearMessage(c.text), c.sentence);
  }
}

// The trailing space makes the conversion fail; its exception must come through NextYearMessage
// with the message unchanged.
TEST(NextYearMessageTest, FailureCarriesTheConversionMessage) {
  try {
    NextYearMessage("98 ");
    FAIL() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'98 ' は整数ではありません");
  }
}

}  // namespace
}  // namespace nextyear
