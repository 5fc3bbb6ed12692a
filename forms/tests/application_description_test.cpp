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
const forms::ResourceRegistration kDescription(forms::kApplicationDescription,
                                               R"({
  "ExecutableName": "Sample.exe",
  "UnknownExceptionMessage": "unknown",
  "WindowNotCreatedMessage": "no window",
  "ControlNotCreatedMessage": "no control",
  "SystemErrorLabel": "code",
  "NoDisplayMessage": "no display"
})");

// The Japanese values check that text beyond ASCII comes through the reader unchanged.
TEST(ApplicationDescription, ReadsEveryText) {
  const forms::ApplicationDescription description =
      forms::ReadApplicationDescription(R"({
        "ExecutableName": "Tool", "UnknownExceptionMessage": "何か",
        "WindowNotCreatedMessage": "窓", "ControlNotCreatedMessage": "部品",
        "SystemErrorLabel": "番号", "NoDisplayMessage": "画面"})",
                                        "application.json");
  EXPECT_EQ(description.executable_name, "Tool");
  EXPECT_EQ(description.unknown_exception_message, "何か");
  EXPECT_EQ(description.window_not_created_message, "窓");
  EXPECT_EQ(description.control_not_created_message, "部品");
  EXPECT_EQ(description.system_error_label, "番号");
  EXPECT_EQ(description.no_display_message, "画面");
}

struct RejectionCase {
  const char* rule;
  const char* description;
  const char* error;
};

// The first description ends after 19 characters, hence the error at 1:19. The rows that leave out
// several texts also fix which complaint wins: with ExecutableName alone the missing
// UnknownExceptionMessage is named, while Title is named as unknown even though
// WindowNotCreatedMessage and the texts after it are absent.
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
      // Reached when the description was accepted. The failure is not fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << test.rule << ": read";
    } catch (const forms::FormDescriptionError& error) {
      // `error` need only be a part of the message, so a row can leave out whatever surrounds it.
      EXPECT_NE(std::string(error.what()).find(test.error), std::string::npos)
          << test.rule << ": " << error.what();
    }
  }
}

struct RefusalCase {
  const char* rule;
  forms::PeerNotCreated failure;
  const char* message;
};

// The texts come from kDescription: "no window", the label "code" and the number 1400 make "no
// window (code 1400)". A code of 0 drops the brackets and ends the text with a full stop instead.
const RefusalCase kRefusals[] = {
    {"a window refused, with the system's code",
     {forms::PeerNotCreated::Peer::Form, 1400},
     "no window (code 1400)"},
    {"a control refused, with the system's code",
     {forms::PeerNotCreated::Peer::Control, 8},
     "no control (code 8)"},
    {"no code given: the text alone, with its full stop",
     {forms::PeerNotCreated::Peer::Form, 0},
     "no window."},
};

// Initialize runs once in a process: every use of the description is here.
TEST(TApplication, UsesTheDescriptionsTexts) {
  // With no executable path the title has to come from the description: "Sample.exe" loses its
  // extension and gives "Sample". The path is a global that other tests share, so it is put back
  // before the checks, one of which can leave the test early.
  const std::string path = forms::fake::executable_path;
  forms::fake::executable_path = "";
  forms::Application->Initialize();
  forms::fake::executable_path = path;
  EXPECT_EQ(forms::Application->Title(), "Sample");
  EXPECT_EQ(forms::fake::no_display_message, "no display")
      << "the toolkit is told what to show where there is no display";

  forms::fake::shown_boxes.clear();
  try {
    // An int carries no message, so the box must fall back on UnknownExceptionMessage, with a full
    // stop added.
    throw 42;
  } catch (...) {
    // HandleException takes no argument and has to find the exception being handled, so the call
    // must stay inside the catch block.
    forms::Application->HandleException();
  }
  // Fatal on failure, because the next line reads the first element.
  ASSERT_EQ(forms::fake::shown_boxes.size(), 1u);
  EXPECT_EQ(forms::fake::shown_boxes[0].message, "unknown.");

  for (const RefusalCase& test : kRefusals) {
    forms::fake::shown_boxes.clear();
    try {
      throw test.failure;
    } catch (...) {
      forms::Application->HandleException();
    }
    ASSERT_EQ(forms::fake::shown_boxes.size(), 1u) << test.rule;
    EXPECT_EQ(forms::fake::shown_boxes[0].message, test.message) << test.rule;
  }
}

}  // namespace
