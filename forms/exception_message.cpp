// SPDX-License-Identifier: MIT

#include "forms/exception_message.h"

#include <utility>
#include <vector>

namespace forms {
namespace {

constexpr bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// A function's static, so that readers registered by other files' static
// initialisers find it made.
std::vector<MessageReader>& MessageReaders() {
  static std::vector<MessageReader> readers;
  return readers;
}

}  // namespace

void AddMessageReader(MessageReader reader) {
  MessageReaders().push_back(std::move(reader));
}

std::string MessageOf(const std::exception& error) {
  for (const MessageReader& reader : MessageReaders()) {
    if (std::optional<std::string> message = reader(error)) return *message;
  }
  return error.what();
}

std::string MessageWithFullStop(std::string_view message) {
  std::string result(message);
  if (message.empty()) return result;

  // A UTF-8 character is at most four bytes: its lead byte and up to three
  // continuation bytes.
  std::size_t start = message.size() - 1;
  while (start > 0 && message.size() - start < 4 &&
         IsContinuationByte(message[start])) {
    --start;
  }
  // char_traits<char> compares as unsigned char, so bytes from 0x80 on sort
  // after ".".
  if (message.substr(start).compare(".") > 0) result += '.';
  return result;
}

}  // namespace forms
