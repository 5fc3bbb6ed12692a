// SPDX-License-Identifier: MIT

// How an exception's message is worded for the error box.
#ifndef NEXTYEAR_FORMS_EXCEPTION_MESSAGE_H_
#define NEXTYEAR_FORMS_EXCEPTION_MESSAGE_H_

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// `message` (UTF-8) with "." appended when it is not empty and its last
// character, compared byte by byte, sorts after ".": so after letters,
// digits and every non-ASCII character, but not after ".", "!", ")" or a
// space. Never fails.
std::string MessageWithFullStop(std::string_view message);

// Reads the whole message of an exception: what() is a C string and ends at
// the first NUL, so a class whose messages may hold one is registered here
// with the function that gives its message whole. Returns std::nullopt for
// an exception of another class.
using MessageReader =
    std::function<std::optional<std::string>(const std::exception&)>;

// Makes MessageOf read exceptions of class Error (and of classes derived
// from it) through Error::Message(), which returns the message whole as
// UTF-8. Meant for a static initialiser; returns true.
template <class Error>
bool ReadMessagesThroughMessage();

// The message of `error`: from the reader registered for its class, else
// what(). Never fails.
std::string MessageOf(const std::exception& error);

// Registers `reader`, asked by MessageOf in the order of registration.
void AddMessageReader(MessageReader reader);

template <class Error>
bool ReadMessagesThroughMessage() {
  AddMessageReader(
      [](const std::exception& error) -> std::optional<std::string> {
        if (const auto* known = dynamic_cast<const Error*>(&error)) {
          return std::string(known->Message());
        }
        return std::nullopt;
      });
  return true;
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_EXCEPTION_MESSAGE_H_
