// SPDX-License-Identifier: MIT

#include "forms/title.h"

namespace forms {
namespace {

constexpr bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string ApplicationTitle(std::string_view path, char separator,
                             const LowerCaser& lower) {
  std::string_view name = path;
  if (const auto last = name.rfind(separator); last != name.npos) {
    name.remove_prefix(last + 1);
  }
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  // A separator byte is never part of a multi-byte UTF-8 sequence, so the
  // search above needs no care for them; the first character does.
  std::size_t first_length = 1;
  while (first_length < name.size() && IsContinuationByte(name[first_length])) {
    ++first_length;
  }
  return std::string(name.substr(0, first_length)) +
         lower(name.substr(first_length));
}

}  // namespace forms
