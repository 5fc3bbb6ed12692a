// SPDX-License-Identifier: MIT

#include "forms/application_description.h"

#include "forms/described_object.h"
#include "forms/resources.h"

namespace forms {

// Turns JSON text into the application's six texts or throws. The text is parsed, checked for
// unknown keys and then read member by member, with one failure object supplying the source name
// for the messages. The overload without parameters finds the embedded text and passes it here.
ApplicationDescription ReadApplicationDescription(std::string_view description,
                                                  const std::string& source) {
  const DescriptionFailure failure(source);
  const JsonValue document = ParseDescription(description, failure);
  const DescribedObject properties(document, "the application", failure);
  properties.ExpectOnly({"ExecutableName", "UnknownExceptionMessage",
                         "WindowNotCreatedMessage", "ControlNotCreatedMessage",
                         "SystemErrorLabel", "NoDisplayMessage"});
  // The values fill the struct by position, so this order must match the order of its fields.
  return {properties.String("ExecutableName"),
          properties.String("UnknownExceptionMessage"),
          properties.String("WindowNotCreatedMessage"),
          properties.String("ControlNotCreatedMessage"),
          properties.String("SystemErrorLabel"),
          properties.String("NoDisplayMessage")};
}

ApplicationDescription ReadApplicationDescription() {
  const std::optional<std::string_view> description =
      FindResource(kApplicationDescription);
  // An absent resource is no error, unlike one that is present but malformed.
  if (!description) return {};
  return ReadApplicationDescription(*description,
                                    std::string(kApplicationDescription));
}

}  // namespace forms
