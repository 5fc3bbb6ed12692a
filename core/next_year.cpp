// SPDX-License-Identifier: MIT

#include "core/next_year.h"

#include <charconv>
#include <utility>

namespace nextyear {
namespace {

constexpr std::string_view kNotAnIntegerFormat = "'%s' は整数ではありません";
constexpr std::string_view kPlaceholder = "%s";
constexpr std::string_view kSentenceStart = "来年は";
constexpr std::string_view kSentenceEnd = "年です。";

// Enough for "-2147483648".
constexpr std::size_t kMaxDigits = 11;

// The digit's value in base 16, or -1 for any other byte.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Writes the decimal digits of `value` to `digits` and returns the end.
char* WriteDecimal(std::int32_t value, char (&digits)[kMaxDigits]) {
  return std::to_chars(digits, digits + kMaxDigits, value).ptr;
}

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Reads `digits` (at least one) as hexadecimal. Refusing to shift once the
// value exceeds 0x0FFFFFFF keeps it within 32 bits whatever the number of
// leading zeros.
std::optional<std::int32_t> ReadHexadecimal(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0 || value > 0x0FFFFFFFu) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  // The conversion of an out-of-range unsigned value is modular in C++20,
  // which is exactly the two's-complement reading.
  return static_cast<std::int32_t>(value);
}

// Reads `digits` (at least one) as decimal with the sign already taken off.
// The running value never exceeds 2147483649, which an unsigned 32-bit integer
// holds, so the range test at the end sees the true magnitude.
std::optional<std::int32_t> ReadDecimal(std::string_view digits,
                                        bool negative) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t magnitude = 0;
  for (char c : digits) {
    if (!IsDecimalDigit(c) || magnitude > 214748364u) return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (negative) {
    if (magnitude > 2147483648u) return std::nullopt;
    return static_cast<std::int32_t>(0u - magnitude);
  }
  if (magnitude > 2147483647u) return std::nullopt;
  return static_cast<std::int32_t>(magnitude);
}

}  // namespace

EConvertError::EConvertError(std::string message)
    : std::runtime_error(message), message_(std::move(message)) {}

std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);

  const char first = text[0];
  if (first == '$' || first == 'x' || first == 'X') {
    return ReadHexadecimal(text.substr(1));
  }
  if (first == '0' && text.size() > 1 && (text[1] == 'x' || text[1] == 'X')) {
    return ReadHexadecimal(text.substr(2));
  }
  if (first == '-') return ReadDecimal(text.substr(1), true);
  if (first == '+') return ReadDecimal(text.substr(1), false);
  return ReadDecimal(text, false);
}

std::int32_t StrToInt(std::string_view text) {
  if (const auto value = TryStrToInt(text)) return *value;
  throw EConvertError(ConvertErrorMessage(text));
}

std::string ConvertErrorMessage(std::string_view text) {
  const std::size_t at = kNotAnIntegerFormat.find(kPlaceholder);
  const std::string_view before = kNotAnIntegerFormat.substr(0, at);
  const std::string_view after =
      kNotAnIntegerFormat.substr(at + kPlaceholder.size());
  std::string message;
  message.reserve(before.size() + text.size() + after.size());
  message.append(before).append(text).append(after);
  return message;
}

std::string IntToStr(std::int32_t value) {
  char digits[kMaxDigits];
  return std::string(digits, WriteDecimal(value, digits));
}

std::string NextYearMessage(std::string_view text) {
  const std::uint32_t year = static_cast<std::uint32_t>(StrToInt(text));
  const auto next_year = static_cast<std::int32_t>(year + 1u);

  char digits[kMaxDigits];
  char* end = WriteDecimal(next_year, digits);
  std::string sentence;
  sentence.reserve(kSentenceStart.size() + kMaxDigits + kSentenceEnd.size());
  sentence.append(kSentenceStart).append(digits, end).append(kSentenceEnd);
  return sentence;
}

}  // namespace nextyear
