// SPDX-License-Identifier: MIT

#include "forms/application_description.h"

#include "forms/described_object.h"
#include "forms/json_document.h"
#include "forms/resources.h"

namespace forms {

ApplicationDescription ReadApplicationDescription(std::string_view description,
                                                  const std::string& source) {
  const DescriptionFailure failure(source);
  JsonValue document;
  try {
    document = ParseJson(description);
  } catch (const JsonSyntaxError& error) {
    failure.At(error.Line(), error.Column(),
               std::string("not valid JSON: ") + error.what());
  }
  const DescribedObject properties(document, "the application", failure);
  properties.ExpectOnly({"ExecutableName", "UnknownExceptionMessage"});
  return {properties.String("ExecutableName"),
          properties.String("UnknownExceptionMessage")};
}

ApplicationDescription ReadApplicationDescription() {
  const std::optional<std::string_view> description =
      FindResource(kApplicationDescription);
  if (!description) return {};
  return ReadApplicationDescription(*description,
                                    std::string(kApplicationDescription));
}

}  // namespace forms
