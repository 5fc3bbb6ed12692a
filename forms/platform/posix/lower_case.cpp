// SPDX-License-Identifier: MIT

// Unicode lower-casing with the C library's tables, which are the same in
// every locale a user may have set: the C.UTF-8 locale's.
#include <locale.h>
#include <wctype.h>

#include "forms/platform.h"
#include "forms/utf8.h"

namespace forms::platform {
namespace {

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
    const DecodedCharacter decoded = DecodeUtf8(text);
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
