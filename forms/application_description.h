// SPDX-License-Identifier: MIT

// What a program tells the layer of itself, beyond its forms: the resource
// "application.json" (forms_embed_resource), a JSON object with
//   "ExecutableName"           the executable's file name, which the title
//                              is derived from where the system cannot
//                              tell the executable's path,
//   "UnknownExceptionMessage"  the error box's text for an exception that
//                              carries no message of its own.
#ifndef NEXTYEAR_FORMS_APPLICATION_DESCRIPTION_H_
#define NEXTYEAR_FORMS_APPLICATION_DESCRIPTION_H_

#include <string>
#include <string_view>

namespace forms {

struct ApplicationDescription {
  std::string executable_name;
  std::string unknown_exception_message;
};

// The name the embedded description goes by.
inline constexpr std::string_view kApplicationDescription = "application.json";

// Reads `description` (JSON; `source` names it in messages). Both members
// are required, strings, and nothing else may appear. Throws
// FormDescriptionError (form_description.h) naming the line and the culprit.
ApplicationDescription ReadApplicationDescription(std::string_view description,
                                                  const std::string& source);

// Reads the embedded description; a program that embeds none gets an empty
// executable name and an empty message. Throws as above.
ApplicationDescription ReadApplicationDescription();

}  // namespace forms

#endif  // NEXTYEAR_FORMS_APPLICATION_DESCRIPTION_H_
