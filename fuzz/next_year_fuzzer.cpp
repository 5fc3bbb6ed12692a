// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to NextYearMessage and checks every answer against a
// second, deliberately different reading of the same rules: 64-bit arithmetic
// over the significant digits, with std::from_chars doing the digit work.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/next_year.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "violated: %s\n", what);
    std::abort();
  }
}

// Reads every byte of `digits` (at least one) in `base`, or fails.
std::optional<std::uint64_t> ReadAll(std::string_view digits, int base) {
  // A lone "-" or "0x" arrives here with nothing left and must fail, whereas "000" still has a
  // digit and reads as 0 below.
  if (digits.empty()) return std::nullopt;
  const std::size_t significant = digits.find_first_not_of('0');
  if (significant == std::string_view::npos) return 0;
  digits.remove_prefix(significant);
  // Leading zeros are already gone, so a long run of them before a small number passes. Sixteen
  // digits fit in 64 bits in either base, and decimal ones stay below 2^63, which the signed casts
  // in ReferenceStrToInt need. Anything longer is out of 32-bit range anyway.
  if (digits.size() > 16) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(
      digits.data(), digits.data() + digits.size(), value, base);
  // from_chars reports success when it stops early: for "12a" it yields 12 with `end` at the "a".
  // Comparing `end` rejects such text.
  if (error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> ReferenceStrToInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;

  // from_chars takes neither signs nor prefixes, so whatever is left after
  // ours must be bare digits.
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) {
      const auto value = ReadAll(text.substr(prefix.size()), 16);
      if (!value || *value > 0xFFFFFFFFu) return std::nullopt;
      // Prefixed digits give the 32-bit pattern, not a magnitude: "$FFFFFFFF" becomes -1 and
      // "$80000000" becomes INT32_MIN.
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }
  }
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  const auto magnitude = ReadAll(text, 10);
  if (!magnitude) return std::nullopt;
  // Negating in 64 bits lets "-2147483648" through, while "2147483648" fails the range check.
  const std::int64_t value = negative ? -static_cast<std::int64_t>(*magnitude)
                                      : static_cast<std::int64_t>(*magnitude);
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

void CheckRoundTrip(std::int32_t value) {
  Check(nextyear::StrToInt(nextyear::IntToStr(value)) == value,
        "StrToInt(IntToStr(v)) == v");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = ReferenceStrToInt(text);

  std::string sentence;
  try {
    sentence = nextyear::NextYearMessage(text);
  } catch (const nextyear::EConvertError& error) {
    Check(!expected, "a whole number converts");
    Check(error.Message() == "'" + text + "' は整数ではありません",
          "the message quotes the input exactly");
    // strcmp stops at the first NUL, which the input may contain; the std::string comparison above
    // covers the full length.
    Check(std::strcmp(error.what(), error.Message().c_str()) == 0,
          "what() is the message");
    return 0;
  } catch (...) {
    Check(false, "only EConvertError is thrown");
  }

  Check(expected.has_value(), "a text that is not a whole number fails");
  // INT32_MAX is followed by INT32_MIN; the sum is 64-bit, so the check itself cannot overflow.
  const std::int64_t next =
      *expected == INT32_MAX ? INT32_MIN : std::int64_t{*expected} + 1;
  Check(sentence == "来年は" + std::to_string(next) + "年です。",
        "the sentence names the following year");
  CheckRoundTrip(*expected);

  std::int32_t raw = 0;
  // An empty input has no expected value and never gets here, so at least one byte is copied.
  // Fewer than four leave the remaining bytes of `raw` zero.
  std::memcpy(&raw, data, size < sizeof raw ? size : sizeof raw);
  CheckRoundTrip(raw);
  return 0;
}
