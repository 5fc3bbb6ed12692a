// SPDX-License-Identifier: MIT

// Unicode lower-casing with the C library's tables, which are the same in
// every locale a user may have set: the C.UTF-8 locale's.
#include <locale.h>
#include <wctype.h>

#include "forms/platform.h"

namespace forms::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point of the valid UTF-8 sequence at the start of `text`, and its
// length; {kReplacement, 1} where no valid sequence starts there. Overlong
// forms, surrogates and values above U+10FFFF are not valid.
struct Decoded {
  char32_t code;
  std::size_t length;
};

Decoded DecodeOne(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  if (text.size() < length) return {kReplacement, 1};
  for (std::size_t index = 1; index < length; ++index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    if ((byte & 0xC0) != 0x80) return {kReplacement, 1};
    code = (code << 6) | (byte & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
    return {kReplacement, 1};
  }
  return {code, length};
}

void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Made once and kept for the process's life; null where the C library has
// no C.UTF-8 locale, and then only ASCII letters are lowered.
locale_t UnicodeLocale() {
  static const locale_t locale =
      newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

char32_t Lowered(char32_t code, locale_t locale) {
  if (locale) return static_cast<char32_t>(towlower_l(code, locale));
  return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

}  // namespace

std::string LowerCase(std::string_view text) {
  const locale_t locale = UnicodeLocale();
  std::string lowered;
  lowered.reserve(text.size());
  while (!text.empty()) {
    const Decoded decoded = DecodeOne(text);
    text.remove_prefix(decoded.length);
    // The one letter whose lower case is two characters: a dotted capital I
    // becomes i followed by a combining dot above.
    if (decoded.code == 0x0130) {
      AppendUtf8(lowered, 'i');
      AppendUtf8(lowered, 0x0307);
      continue;
    }
    AppendUtf8(lowered, Lowered(decoded.code, locale));
  }
  return lowered;
}

}  // namespace forms::platform
