// SPDX-License-Identifier: MIT

// Reading and writing UTF-8 one character at a time, for the layer's own
// text handling.
#ifndef NEXTYEAR_FORMS_UTF8_H_
#define NEXTYEAR_FORMS_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct DecodedCharacter {
  char32_t code;
  std::size_t length;
};

// The code point of the valid UTF-8 sequence at the start of `text`, which
// must not be empty, and its length; {kReplacementCharacter, 1} where no
// valid sequence starts there. Overlong forms, surrogates and values above
// U+10FFFF are not valid.
DecodedCharacter DecodeUtf8(std::string_view text);

// Appends `code`, at most U+10FFFF, to `text` as UTF-8.
void AppendUtf8(std::string& text, char32_t code);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_UTF8_H_
