// SPDX-License-Identifier: MIT

// How an exception's message is worded for the error box.
#ifndef NEXTYEAR_FORMS_EXCEPTION_MESSAGE_H_
#define NEXTYEAR_FORMS_EXCEPTION_MESSAGE_H_

#include <string>
#include <string_view>

namespace forms {

// `message` (UTF-8) with "." appended when it is not empty and its last
// character, compared byte by byte, sorts after ".": so after letters,
// digits and every non-ASCII character, but not after ".", "!", ")" or a
// space. Never fails.
std::string MessageWithFullStop(std::string_view message);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_EXCEPTION_MESSAGE_H_
