// SPDX-License-Identifier: MIT

// Conversions between the layer's UTF-8 and the UTF-16 of the Windows API.
#ifndef NEXTYEAR_FORMS_PLATFORM_WINDOWS_TEXT_H_
#define NEXTYEAR_FORMS_PLATFORM_WINDOWS_TEXT_H_

#include <string>
#include <string_view>

namespace forms {

// `text` (UTF-8) as UTF-16; invalid sequences become U+FFFD.
std::wstring ToWide(std::string_view text);

// `text` (UTF-16) as UTF-8; unpaired surrogates become U+FFFD.
std::string ToUtf8(std::wstring_view text);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_PLATFORM_WINDOWS_TEXT_H_
