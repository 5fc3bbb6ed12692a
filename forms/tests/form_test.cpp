// SPDX-License-Identifier: MIT

// The layer's own rules for forms and controls: the tab cycle, the same-text
// rule, and a handler's failure reaching the error display.
#include "forms/form.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/edit.h"
#include "forms/exception_message.h"
#include "forms/tests/fake_widgetset.h"

namespace {

using forms::fake::StateOf;

// A form with the controls A, B and C, in that tab order.
class ThreeControls : public testing::Test {
 protected:
  ThreeControls() {
    for (const char* name : {"C", "A", "B"}) {
      auto& control = form_.Adopt(std::make_unique<forms::TEdit>(form_));
      control.SetName(name);
      control.SetTabOrder(name[0] - 'A');
    }
    form_.ArrangeTabOrder();
  }

  forms::TControl* Named(const std::string& name) const {
    for (forms::TControl* control : form_.Controls()) {
      if (control->Name() == name) return control;
    }
    return nullptr;
  }

  forms::TForm form_;
};

TEST_F(ThreeControls, ArrangesByTabOrder) {
  std::vector<std::string> names;
  for (const forms::TControl* control : form_.Controls()) {
    names.push_back(control->Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
}

struct CycleCase {
  const char* rule;
  const char* from;  // "" for no control of the form
  bool forward;
  const char* cannot_focus;  // "" for none
  const char* next;          // "" for none
};

const CycleCase kCycle[] = {
    {"forward to the next", "A", true, "", "B"},
    {"forward from the last round to the first", "C", true, "", "A"},
    {"backward to the previous", "B", false, "", "A"},
    {"backward from the first round to the last", "A", false, "", "C"},
    {"without a current control, forward starts at the first", "", true, "",
     "A"},
    {"without a current control, backward starts at the last", "", false, "",
     "C"},
    {"skips a control that cannot take the focus", "A", true, "B", "C"},
    {"skips it backwards round the cycle", "A", false, "C", "B"},
    {"no other control to go to", "A", true, "BC", ""},
};

TEST_F(ThreeControls, NextFocusableGoesRoundTheCycle) {
  for (const CycleCase& test : kCycle) {
    for (forms::TControl* control : form_.Controls()) {
      StateOf(control->Peer()).can_focus =
          std::string(test.cannot_focus).find(control->Name()) ==
          std::string::npos;
    }
    const forms::TControl* next =
        form_.NextFocusable(Named(test.from), test.forward);
    EXPECT_EQ(next ? next->Name() : "", test.next) << test.rule;
  }
}

TEST_F(ThreeControls, SelectNextFocusesWithTheDirection) {
  form_.SelectNext(Named("C"), true);
  EXPECT_EQ(StateOf(form_).focused, &Named("A")->Peer());
  EXPECT_EQ(StateOf(form_).focus_reason, forms::FocusReason::Forward);
  form_.SelectNext(Named("A"), false);
  EXPECT_EQ(StateOf(form_).focused, &Named("C")->Peer());
  EXPECT_EQ(StateOf(form_).focus_reason, forms::FocusReason::Backward);
}

TEST(TEdit, ReplacingTheTextWithTheSameTextChangesNothing) {
  forms::TForm form;
  forms::TEdit edit(form);
  edit.SetText("来年は2027年です。");
  edit.SetText("来年は2027年です。");
  EXPECT_EQ(StateOf(edit.Peer()).replacements, 1);
  edit.SetText("来年は2028年です。");
  EXPECT_EQ(StateOf(edit.Peer()).replacements, 2);
  EXPECT_EQ(edit.Text(), "来年は2028年です。");
}

TEST(TButton, AHandlersFailureReachesTheErrorBoxWithItsFullStop) {
  forms::Application->Initialize();
  forms::TForm form;
  forms::TButton button(form);
  forms::TObject* sender = nullptr;
  button.OnClick = [&sender](forms::TObject* Sender) {
    sender = Sender;
    throw std::runtime_error("'98 ' は整数ではありません");
  };
  forms::fake::shown_boxes.clear();
  button.Click();
  EXPECT_EQ(sender, &button);
  ASSERT_EQ(forms::fake::shown_boxes.size(), 1u);
  EXPECT_EQ(forms::fake::shown_boxes[0].caption, "Nextyear");
  EXPECT_EQ(forms::fake::shown_boxes[0].message, "'98 ' は整数ではありません.");
}

// A failure whose message is kept whole apart from what(), as the
// conversion's is.
class WholeMessageError : public std::runtime_error {
 public:
  explicit WholeMessageError(std::string message)
      : std::runtime_error(message), message_(std::move(message)) {}
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

[[maybe_unused]] const bool kWholeMessagesRead =
    forms::ReadMessagesThroughMessage<WholeMessageError>();

TEST(TButton, TheErrorBoxShowsAMessageWithANulWhole) {
  using namespace std::string_literals;
  struct Case {
    const char* rule;
    std::function<void()> fail;
    std::string shown;
  };
  const Case cases[] = {
      {"a registered class's message is read whole, past the NUL",
       [] {
         throw WholeMessageError(
             "'19\0"
             "98' は整数ではありません"s);
       },
       "'19\0"
       "98' は整数ではありません."s},
      {"any other exception gives what()",
       [] {
         throw std::runtime_error(
             "'19\0"
             "98'"s);
       },
       "'19."},
  };
  forms::Application->Initialize();
  forms::TForm form;
  forms::TButton button(form);
  for (const Case& test : cases) {
    button.OnClick = [&test](forms::TObject*) { test.fail(); };
    forms::fake::shown_boxes.clear();
    button.Click();
    ASSERT_EQ(forms::fake::shown_boxes.size(), 1u) << test.rule;
    EXPECT_EQ(forms::fake::shown_boxes[0].message, test.shown) << test.rule;
  }
}

}  // namespace
