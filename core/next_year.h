// SPDX-License-Identifier: MIT

// The next-year computation: turns the text of a year into the sentence that
// names the following year. Pure functions over UTF-8 byte strings; no state,
// no user interface.
#ifndef NEXTYEAR_CORE_NEXT_YEAR_H_
#define NEXTYEAR_CORE_NEXT_YEAR_H_

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nextyear {

// The failure of a text-to-integer conversion. Message() holds the whole
// message, byte for byte, even where the quoted text contains a NUL byte;
// what() returns the same bytes as a C string.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(std::string message);

  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// Converts `text` to a signed 32-bit integer, reading it from left to right:
//   - any number of leading ASCII spaces (code 32, and no other blank);
//   - then one form:
//       decimal:      an optional "-" or "+" directly followed by the digits
//                     0-9, in the range [-2147483648, 2147483647];
//       hexadecimal:  "$", "x", "X", "0x" or "0X" followed by the digits 0-9,
//                     A-F, a-f, with at most eight significant digits, whose
//                     32 bits are read as two's complement ("$FFFFFFFF" is -1);
//   - and nothing after the last digit.
// Leading zeros are allowed in both forms. Any other byte where it stands (a
// trailing space, a tab, a second sign, a sign before a hexadecimal prefix,
// every byte >= 0x80) makes the text fail, and so do an empty text, blanks
// alone, and a sign or prefix without digits.
//
// Returns std::nullopt on failure.
std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept;

// As TryStrToInt, but a failure throws EConvertError whose message is
// ConvertErrorMessage(text).
std::int32_t StrToInt(std::string_view text);

// The message of a failed conversion of `text`: "'" + text + "'
// は整数ではありません", with `text` inserted exactly as given, byte for byte.
// Nothing in `text` (a
// "%", braces, quotes, invalid UTF-8) is interpreted. The message has no full
// stop of its own.
std::string ConvertErrorMessage(std::string_view text);

// The decimal digits of `value`, with a leading "-" when it is negative; no
// "+", no leading zeros, no grouping. Never fails.
std::string IntToStr(std::int32_t value);

// "来年は" + IntToStr(StrToInt(text) + 1) + "年です。", where the addition
// wraps in 32-bit two's complement: the year after 2147483647 is -2147483648.
//
// Throws EConvertError, with the message of StrToInt, when `text` is not a
// whole number.
std::string NextYearMessage(std::string_view text);

}  // namespace nextyear

#endif  // NEXTYEAR_CORE_NEXT_YEAR_H_
