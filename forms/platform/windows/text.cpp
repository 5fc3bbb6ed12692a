// SPDX-License-Identifier: MIT

#include "forms/platform/windows/text.h"

namespace forms {

namespace {

// Converts between UTF-8 and UTF-16 by way of single code points. ToWide decodes a sequence,
// checks it and appends one or two units; ToUtf8 joins surrogate pairs and appends one to four
// bytes. Bad input never stops either: ToWide puts this character in place of a byte it cannot
// use, and ToUtf8 encodes an unpaired surrogate like any other unit.
constexpr wchar_t kReplacement = 0xFFFD;

constexpr bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

void AppendCodePoint(std::wstring& wide, char32_t code_point) {
  if (code_point < 0x10000) {
    wide += static_cast<wchar_t>(code_point);
    return;
  }
  // U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and whose lower ten, 0x200, give DE00.
  code_point -= 0x10000;
  wide += static_cast<wchar_t>(0xD800 + (code_point >> 10));
  wide += static_cast<wchar_t>(0xDC00 + (code_point & 0x3FF));
}

void AppendUtf8(std::string& narrow, char32_t code_point) {
  if (code_point < 0x80) {
    narrow += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    narrow += static_cast<char>(0xC0 | (code_point >> 6));
    narrow += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    narrow += static_cast<char>(0xE0 | (code_point >> 12));
    narrow += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    narrow += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    narrow += static_cast<char>(0xF0 | (code_point >> 18));
    narrow += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    narrow += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    narrow += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

// The length of the sequence that `lead` starts and the smallest code point
// it may encode without being overlong; 0 for a byte that starts none.
struct Sequence {
  std::size_t length;
  char32_t minimum;
};

constexpr Sequence SequenceOf(unsigned char lead) {
  if (lead < 0x80) return {1, 0};
  // C0 and C1 could only start overlong forms of ASCII, and F5 upwards only values above 0x10FFFF.
  if (lead >= 0xC2 && lead < 0xE0) return {2, 0x80};
  if (lead >= 0xE0 && lead < 0xF0) return {3, 0x800};
  if (lead >= 0xF0 && lead < 0xF5) return {4, 0x10000};
  return {0, 0};
}

}  // namespace

std::wstring ToWide(std::string_view text) {
  std::wstring wide;
  // Enough for the whole result, as no sequence gives more units than it has bytes.
  wide.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const Sequence sequence = SequenceOf(lead);
    if (sequence.length == 0 || at + sequence.length > text.size()) {
      wide += kReplacement;
      // Only one byte is passed over, so the next is tried as a lead itself: E6 9D at the end
      // gives two replacements.
      ++at;
      continue;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    char32_t code_point =
        sequence.length == 1 ? lead : lead & (0x7F >> sequence.length);
    bool whole = true;
    for (std::size_t i = 1; i < sequence.length; ++i) {
      const auto byte = static_cast<unsigned char>(text[at + i]);
      if (!IsContinuation(byte)) {
        whole = false;
        break;
      }
      code_point = (code_point << 6) | (byte & 0x3F);
    }
    // E0 80 80 decodes to 0, below its minimum of 0x800, and F4 90 80 80 to 0x110000, past the
    // last code point.
    if (!whole || code_point < sequence.minimum || code_point > 0x10FFFF) {
      wide += kReplacement;
      ++at;
      continue;
    }
    // A surrogate encoded on its own stands for the unpaired one it came
    // from, and goes back as that code unit.
    AppendCodePoint(wide, code_point);
    at += sequence.length;
  }
  return wide;
}

std::string ToUtf8(std::wstring_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t unit = text[at];
    // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. The bound is tested before the
    // next unit is read.
    if (unit >= 0xD800 && unit < 0xDC00 && at + 1 < text.size() &&
        text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000) {
      AppendUtf8(narrow, 0x10000 + ((unit - 0xD800) << 10) +
                             (static_cast<char32_t>(text[at + 1]) - 0xDC00));
      ++at;
    } else {
      AppendUtf8(narrow, unit);
    }
  }
  return narrow;
}

}  // namespace forms
