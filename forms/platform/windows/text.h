// SPDX-License-Identifier: MIT

// Conversions between the layer's UTF-8 and the UTF-16 of the Windows API.
#ifndef NEXTYEAR_FORMS_PLATFORM_WINDOWS_TEXT_H_
#define NEXTYEAR_FORMS_PLATFORM_WINDOWS_TEXT_H_

#include <string>
#include <string_view>

namespace forms {

// The layer's texts are UTF-8; the system's are UTF-16, which may hold
// unpaired surrogates. These two carry such a surrogate across as the three
// bytes that would encode its value (the generalised UTF-8 known as WTF-8),
// so that a text read from a control comes back to the system as it was.

// `text` (UTF-8, or WTF-8) as UTF-16. Each byte that starts no valid
// sequence, and each sequence cut short or overlong, becomes U+FFFD.
std::wstring ToWide(std::string_view text);

// `text` (UTF-16) as UTF-8, each unpaired surrogate as its own three bytes.
// Never fails.
std::string ToUtf8(std::wstring_view text);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_PLATFORM_WINDOWS_TEXT_H_
