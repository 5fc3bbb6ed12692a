// SPDX-License-Identifier: MIT

// What a program tells the layer of itself, beyond its forms: the resource
// "application.json" (forms_embed_resource), a JSON object with
//   "ExecutableName"           the executable's file name, which the title
//                              is derived from where the system cannot
//                              tell the executable's path,
//   "UnknownExceptionMessage"  the error box's text for an exception that
//                              carries no message of its own,
//   "WindowNotCreatedMessage"  the error box's text where the system refuses
//                              to make a form's window,
//   "ControlNotCreatedMessage" and where it refuses to make a control; either
//                              is followed by " (", "SystemErrorLabel", a
//                              space, the system's error code and ")" where
//                              the system gave a code,
//   "SystemErrorLabel"         the word that introduces that code,
//   "NoDisplayMessage"         the message box's text where there is no
//                              display to show the program on, for a system
//                              that can show a box even then.
#ifndef NEXTYEAR_FORMS_APPLICATION_DESCRIPTION_H_
#define NEXTYEAR_FORMS_APPLICATION_DESCRIPTION_H_

#include <string>
#include <string_view>

namespace forms {

struct ApplicationDescription {
  std::string executable_name;
  std::string unknown_exception_message;
  std::string window_not_created_message;
  std::string control_not_created_message;
  std::string system_error_label;
  std::string no_display_message;
};

// The name the embedded description goes by.
inline constexpr std::string_view kApplicationDescription = "application.json";

// Reads `description` (JSON; `source` names it in messages). Every member
// is required and a string, and nothing else may appear. Throws
// FormDescriptionError (form_description.h) naming the line and the culprit.
ApplicationDescription ReadApplicationDescription(std::string_view description,
                                                  const std::string& source);

// Reads the embedded description; a program that embeds none gets empty
// texts. Throws as above.
ApplicationDescription ReadApplicationDescription();

}  // namespace forms

#endif  // NEXTYEAR_FORMS_APPLICATION_DESCRIPTION_H_
