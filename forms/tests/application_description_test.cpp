// SPDX-License-Identifier: MIT

// Reading what a program tells the layer of itself, and the application
// object using it.
#include "forms/application_description.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/application.h"
#include "forms/form_description.h"
#include "forms/resources.h"
#include "forms/tests/fake_widgetset.h"

namespace {

// The description of the program these tests are.
const forms::ResourceRegistration kDescription(
    forms::kApplicationDescription,
    R"({"ExecutableName": "Sample.exe", "UnknownExceptionMessage": "unknown"})");

TEST(ApplicationDescription, ReadsBothTexts) {
  const forms::ApplicationDescription description =
      forms::ReadApplicationDescription(
          R"({"ExecutableName": "Tool", "UnknownExceptionMessage": "何か"})",
          "application.json");
  EXPECT_EQ(description.executable_name, "Tool");
  EXPECT_EQ(description.unknown_exception_message, "何か");
}

struct RejectionCase {
  const char* rule;
  const char* description;
  const char* error;
};

const RejectionCase kRejections[] = {
    {"not JSON", R"({"ExecutableName": )",
     "application.json:1:19: not valid JSON"},
    {"not an object", "[]", "the application is not an object"},
    {"a text missing", R"({"ExecutableName": "Tool"})",
     "the application has no UnknownExceptionMessage"},
    {"a text that is no string",
     R"({"ExecutableName": 7, "UnknownExceptionMessage": ""})",
     "ExecutableName of the application is not a string"},
    {"an unknown key",
     R"({"ExecutableName": "", "UnknownExceptionMessage": "", "Title": ""})",
     "unknown property Title of the application"},
};

TEST(ApplicationDescription, RejectsWhatItDoesNotKnow) {
  for (const RejectionCase& test : kRejections) {
    try {
      forms::ReadApplicationDescription(test.description, "application.json");
      ADD_FAILURE() << test.rule << ": read";
    } catch (const forms::FormDescriptionError& error) {
      EXPECT_NE(std::string(error.what()).find(test.error), std::string::npos)
          << test.rule << ": " << error.what();
    }
  }
}

TEST(TApplication, UsesTheDescriptionWhereTheSystemCannotTell) {
  const std::string path = forms::fake::executable_path;
  forms::fake::executable_path = "";
  forms::Application->Initialize();
  forms::fake::executable_path = path;
  EXPECT_EQ(forms::Application->Title(), "Sample");

  forms::fake::shown_boxes.clear();
  try {
    throw 42;
  } catch (...) {
    forms::Application->HandleException();
  }
  ASSERT_EQ(forms::fake::shown_boxes.size(), 1u);
  EXPECT_EQ(forms::fake::shown_boxes[0].message, "unknown.");
}

}  // namespace
