// SPDX-License-Identifier: MIT

// The layer's own rules for forms and controls: the tab cycle, the focus on
// activation, rescaling, the same-text rule, and a handler's failure
// reaching the error display.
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
  // Adopts the controls as C, A, B, an order that is neither alphabetical nor reversed, so the
  // tests see A, B, C only if ArrangeTabOrder has really sorted them.
  ThreeControls() {
    for (const char* name : {"C", "A", "B"}) {
      auto& control = form_.Adopt(std::make_unique<forms::TEdit>(form_));
      control.SetName(name);
      // The tab order follows from the letter: A gets 0, B gets 1, C gets 2.
      control.SetTabOrder(name[0] - 'A');
    }
    // Comes after the loop, when all three controls have their tab order; the cycle tests rely on
    // the sorted sequence.
    form_.ArrangeTabOrder();
  }

  // Gives nullptr for a name no control bears. The cycle cases use this: their "" matches none of
  // A, B and C, and so stands for having no current control.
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

// One step of the cycle. As the names are single letters, `cannot_focus` can list several controls
// in one string: "BC" bars both B and C.
struct CycleCase {
  const char* rule;
  const char* from;  // "" for no control of the form
  bool forward;
  const char* cannot_focus;  // "" for none
  const char* next;          // "" for none
};

// The last case bars B and C but leaves A able to take the focus, and still expects no result: the
// control one starts from is not offered as its own successor.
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

// One form serves all the cases, so each case sets can_focus on every control anew and nothing is
// left over from the case before.
TEST_F(ThreeControls, NextFocusableGoesRoundTheCycle) {
  for (const CycleCase& test : kCycle) {
    for (forms::TControl* control : form_.Controls()) {
      // A control can take the focus when its letter is not found in the list. With "BC", A is not
      // found and stays focusable, while B and C are found and are barred.
      StateOf(control->Peer()).can_focus =
          std::string(test.cannot_focus).find(control->Name()) ==
          std::string::npos;
    }
    const forms::TControl* next =
        form_.NextFocusable(Named(test.from), test.forward);
    // A null result is turned into "", which is how the table writes "no control".
    EXPECT_EQ(next ? next->Name() : "", test.next) << test.rule;
  }
}

// Starts from C and goes forward, so the step also wraps round to A. All four characters of "2026"
// must then be selected, which puts the end of the selection at 4.
TEST_F(ThreeControls, SelectNextFocusesAndSelectsTheBoxItEnters) {
  StateOf(Named("A")->Peer()).text = "2026";
  form_.SelectNext(Named("C"), true);
  EXPECT_EQ(StateOf(form_).focused, &Named("A")->Peer());
  EXPECT_EQ(StateOf(Named("A")->Peer()).selection_end, 4u);
  form_.SelectNext(Named("A"), false);
  EXPECT_EQ(StateOf(form_).focused, &Named("C")->Peer());
}

// Goes through one form's life in order: the first activation, a Tab, a deactivation, and two
// further activations. Each step relies on the focus the one before it left.
TEST_F(ThreeControls, TheFirstActivationFocusesTheFirstAndLaterOnesGiveItBack) {
  forms::fake::Activate(form_);
  EXPECT_EQ(StateOf(form_).focused, &Named("A")->Peer());
  EXPECT_EQ(form_.FocusedControl(), Named("A"));
  // Moves the focus from A to B. Without this step, giving the focus back could not be told from
  // focusing the first control again.
  forms::fake::PressKey(form_, {forms::Key::Tab});
  forms::fake::Deactivate(form_);
  forms::fake::Activate(form_);
  EXPECT_EQ(StateOf(form_).focused, &Named("B")->Peer());
  // Activation selects nothing.
  EXPECT_EQ(StateOf(Named("A")->Peer()).selection_end, 0u);
  // A control that can no longer take the focus gives way to the first.
  StateOf(Named("B")->Peer()).can_focus = false;
  // B is still the control that had the focus last, but it is now barred, so the focus must fall
  // back to A.
  forms::fake::Activate(form_);
  EXPECT_EQ(StateOf(form_).focused, &Named("A")->Peer());
}

// The text height goes from 12 to 18, a factor of 1.5: 16, 48 and 20 become 24, 72 and 30. The
// width 121 gives 181.5 and is expected as 182, so a result that merely dropped the fraction would
// fail here.
TEST_F(ThreeControls, ANewResolutionScalesTheControlsByTheTextHeight) {
  forms::fake::Activate(form_);
  Named("B")->SetBounds({16, 48, 121, 20});
  form_.SetFont({"VL PGothic", {}, forms::Charset::ShiftJis, 12});
  // This height is a variable of the fake backend, not of the form, so the test sets it back to 12
  // once the form has been rescaled; otherwise the 18 would carry over into later tests.
  forms::fake::text_height = 18;
  form_.ResolutionChanged();
  forms::fake::text_height = 12;
  EXPECT_EQ(Named("B")->Bounds(), (forms::Rect{24, 72, 182, 30}));
  // Only the bounds grow. The font keeps the height that was asked for.
  EXPECT_EQ(StateOf(form_).font->height, 12);
}

// Over the fake backend, which says what the seam's calls mean: each
// assertion is one call's contract.
TEST(Seam, EachCallHasOneMeaning) {
  forms::TForm form;
  forms::TEdit edit(form);
  edit.Peer().SetText("2026");
  // Makes a selection first, so that the zeros expected after the next SetText show that SetText
  // cleared it, and not that there was none.
  edit.Peer().SelectAll();
  EXPECT_EQ(StateOf(edit.Peer()).selection_end, 4u) << "SelectAll";
  edit.Peer().SetText("来年");
  EXPECT_EQ(StateOf(edit.Peer()).selection_start, 0u) << "SetText";
  EXPECT_EQ(StateOf(edit.Peer()).selection_end, 0u) << "SetText";
  form.Peer().Focus(edit.Peer());
  EXPECT_EQ(StateOf(edit.Peer()).selection_end, 0u) << "Focus selects nothing";
  form.SetFont({"VL PGothic", {}, forms::Charset::ShiftJis, 12});
  EXPECT_EQ(form.Peer().TextHeight(), 12)
      << "TextHeight is the character height Font::height asked for";
  form.SetName("FormSample");
  EXPECT_EQ(StateOf(form).name, "FormSample") << "FormPeer::SetName";
}

// The fake counts the replacements that reach the peer. The second, equal SetText must leave the
// count at 1, and a text that differs in one digit must raise it to 2, so the comparison cannot be
// suppressing real changes.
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

// The handler notes its sender before it throws, so both the call and the failure can be checked.
// Click must return normally: an exception that escaped it would fail the test before the box is
// looked at.
TEST(TButton, AHandlersFailureReachesTheErrorBoxWithItsFullStop) {
  forms::Application->Initialize();
  forms::TForm form;
  forms::TButton button(form);
  forms::TObject* sender = nullptr;
  button.OnClick = [&sender](forms::TObject* Sender) {
    sender = Sender;
    throw std::runtime_error("'98 ' は整数ではありません");
  };
  // The list of boxes is shared by all tests of the program, so it is emptied before the one click
  // whose box is counted.
  forms::fake::shown_boxes.clear();
  button.Click();
  EXPECT_EQ(sender, &button);
  // An ASSERT, because the lines below index the first box and must not run on an empty list.
  ASSERT_EQ(forms::fake::shown_boxes.size(), 1u);
  EXPECT_EQ(forms::fake::shown_boxes[0].caption, "Nextyear");
  EXPECT_EQ(forms::fake::shown_boxes[0].message, "'98 ' は整数ではありません.");
}

// A failure whose message is kept whole apart from what(), as the
// conversion's is.
class WholeMessageError : public std::runtime_error {
 public:
  // The base class is initialised first and copies the message; only then is the parameter moved
  // into the member. what() is a C string and so appears to end at the first NUL, while Message()
  // keeps the full length.
  explicit WholeMessageError(std::string message)
      : std::runtime_error(message), message_(std::move(message)) {}
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// The call is wanted for its effect, and the constant only gives it a place to run during static
// initialisation, before main starts the tests. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kWholeMessagesRead =
    forms::ReadMessagesThroughMessage<WholeMessageError>();

TEST(TButton, TheErrorBoxShowsAMessageWithANulWhole) {
  using namespace std::string_literals;
  // `shown` is a std::string and not a const char*, so that the comparison covers the characters
  // after a NUL too.
  struct Case {
    const char* rule;
    std::function<void()> fail;
    std::string shown;
  };
  const Case cases[] = {
      {"a registered class's message is read whole, past the NUL",
       [] {
         // The s suffix takes the length from the literal. Built from a plain const char*, the
         // string would stop at the NUL and the case would prove nothing.
         throw WholeMessageError(
             "'19\0"
             "98' は整数ではありません"s);
       },
       "'19\0"
       "98' は整数ではありません."s},
      {"any other exception gives what()",
       [] {
         // what() is read only up to the NUL, which leaves '19. Its last character, 9, sorts after
         // the full stop, so one is appended.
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
    // Holds the case by reference, which is valid for the click below; the next round replaces the
    // handler.
    button.OnClick = [&test](forms::TObject*) { test.fail(); };
    forms::fake::shown_boxes.clear();
    button.Click();
    ASSERT_EQ(forms::fake::shown_boxes.size(), 1u) << test.rule;
    EXPECT_EQ(forms::fake::shown_boxes[0].message, test.shown) << test.rule;
  }
}

}  // namespace
