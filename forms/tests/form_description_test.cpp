// SPDX-License-Identifier: MIT

// Reading form descriptions: what binds, what reaches the backend, and the
// clear error for each way a description can fail to fit its form class.
#include "forms/form_description.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/tests/fake_widgetset.h"

namespace {

using forms::fake::StateOf;

// A form class as a program would write it: the reader fills the two pointers and connects the
// handler by the names listed in Published().
class TFormSample : public forms::TForm {
 public:
  forms::TEdit* EditName = nullptr;
  forms::TButton* ButtonGo = nullptr;
  int clicks = 0;

  void ButtonGoClick(forms::TObject*) { ++clicks; }

  static const forms::FormClass& Published() {
    // Built once, on the first call. The resource name is one that these tests do not register:
    // they hand the JSON to the reader directly, and MissingResourceIsAnError relies on the name
    // not being found.
    static const forms::FormClass published = {
        "TFormSample",
        "no/such/description.json",
        {forms::Field("EditName", &TFormSample::EditName),
         forms::Field("ButtonGo", &TFormSample::ButtonGo)},
        {forms::Handler("ButtonGoClick", &TFormSample::ButtonGoClick)}};
    return published;
  }
};

const std::string kSample = R"({
  "class": "TFormSample",
  "object": "FormSample",
  "properties": {
    "Left": 1, "Top": 2, "Width": 300, "Height": 200,
    "Caption": "Sample",
    "Color": "clBtnFace",
    "Font": {"Name": "VL PGothic", "Fallbacks": ["IPAPGothic", "Noto Sans CJK JP"], "Charset": "SHIFTJIS_CHARSET",
             "Height": -12, "Color": "clWindowText", "Style": ["fsBold"]},
    "Position": "poDefaultPosOnly",
    "PixelsPerInch": 96,
    "TextHeight": 12
  },
  "components": [
    {"class": "TEdit", "name": "EditName",
     "properties": {"Left": 8, "Top": 8, "Width": 100, "Height": 20, "TabOrder": 1,
                    "Text": "initial", "AccessibleName": "名前"}},
    {"class": "TButton", "name": "ButtonGo",
     "properties": {"Left": 120, "Top": 8, "Width": 60, "Height": 24,
                    "TabOrder": 0, "Caption": "Go"},
     "events": {"OnClick": "ButtonGoClick"}}
  ]
})";

class FormDescriptionTest : public testing::Test {
 protected:
  // text_height is a global, so the value that the scaling test sets must not reach the next test,
  // even when that test fails.
  void TearDown() override { forms::fake::text_height = 12; }

  // The message of the failure to read `description`, or "" when it reads.
  static std::string Failure(const std::string& description) {
    // A new form for each reading, so that nothing bound by an earlier description remains in it.
    TFormSample form;
    try {
      forms::ReadFormDescription(form, TFormSample::Published(), description,
                                 "sample.json");
    } catch (const forms::FormDescriptionError& failure) {
      // Other exception types are not caught here and fail the calling test.
      return failure.what();
    }
    return "";
  }
};

TEST_F(FormDescriptionTest, BindsComponentsAndHandlersByName) {
  TFormSample form;
  forms::ReadFormDescription(form, TFormSample::Published(), kSample, "sample");
  // The pointers are dereferenced below, so a field left null has to end the test here.
  ASSERT_TRUE(form.EditName);
  ASSERT_TRUE(form.ButtonGo);
  EXPECT_EQ(form.Name(), "FormSample");
  EXPECT_EQ(form.EditName->Name(), "EditName");
  EXPECT_EQ(form.EditName->Text(), "initial");
  EXPECT_EQ(form.ButtonGo->Caption(), "Go");
  EXPECT_EQ(form.Caption(), "Sample");
  EXPECT_EQ(form.OuterSize(), (forms::Size{300, 200}));
  // TabOrder, not the order of the description, decides the cycle.
  EXPECT_EQ(form.Controls(),
            (std::vector<forms::TControl*>{form.ButtonGo, form.EditName}));
  // Goes the whole way from the event name in the description through the handler table to the
  // member function.
  form.ButtonGo->Click();
  EXPECT_EQ(form.clicks, 1);
}

TEST_F(FormDescriptionTest, HandsTheValuesToTheBackend) {
  TFormSample form;
  forms::ReadFormDescription(form, TFormSample::Published(), kSample, "sample");
  const forms::fake::FormState& state = StateOf(form);
  EXPECT_EQ(state.name, "FormSample");
  EXPECT_EQ(state.caption, "Sample");
  EXPECT_EQ(state.outer_size, (forms::Size{300, 200}));
  // The designed position is not used: the window manager places it.
  EXPECT_FALSE(state.position);
  EXPECT_EQ(state.colour, forms::SystemColour::ButtonFace);
  // The font is an optional that stays empty until SetFont is called, so it is checked before it
  // is read.
  ASSERT_TRUE(state.font);
  EXPECT_EQ(state.font->face, "VL PGothic");
  EXPECT_EQ(state.font->fallbacks,
            (std::vector<std::string>{"IPAPGothic", "Noto Sans CJK JP"}));
  EXPECT_EQ(state.font->charset, forms::Charset::ShiftJis);
  // The description's -12 is a character height; the backend receives it without the sign.
  EXPECT_EQ(state.font->height, 12);
  EXPECT_EQ(state.font->colour, forms::SystemColour::WindowText);
  EXPECT_TRUE(state.font->bold);
  EXPECT_FALSE(state.font->italic);
  // The backend gets the controls in TabOrder too: the button with 0 comes before the edit box
  // with 1.
  EXPECT_EQ(state.controls,
            (std::vector<forms::ControlPeer*>{&form.ButtonGo->Peer(),
                                              &form.EditName->Peer()}));
  const forms::fake::ControlState& edit = StateOf(form.EditName->Peer());
  EXPECT_EQ(edit.name, "EditName");
  EXPECT_EQ(edit.bounds, (forms::Rect{8, 8, 100, 20}));
  EXPECT_EQ(edit.accessible_name, "名前");
  EXPECT_EQ(StateOf(form.ButtonGo->Peer()).text, "Go");
}

TEST_F(FormDescriptionTest, PlacesTheWindowWhereDesignedOnlyWhenAsked) {
  std::string designed = kSample;
  // 16 is the length of "poDefaultPosOnly". The position expected below is the sample's Left 1 and
  // Top 2.
  designed.replace(designed.find("poDefaultPosOnly"), 16, "poDesigned");
  TFormSample form;
  forms::ReadFormDescription(form, TFormSample::Published(), designed,
                             "sample");
  EXPECT_EQ(StateOf(form).position, (forms::Point{1, 2}));
}

TEST_F(FormDescriptionTest, ScalesControlsToTheMeasuredTextHeight) {
  // Set before the form exists, because the fake form copies the value when it is created.
  forms::fake::text_height = 18;
  TFormSample form;
  forms::ReadFormDescription(form, TFormSample::Published(), kSample, "sample");
  // The factor is the measured height over the designed one, 18 / 12 = 1.5, and applies to
  // position and size alike: 120, 8, 60 and 24 become 180, 12, 90 and 36.
  EXPECT_EQ(form.ButtonGo->Bounds(), (forms::Rect{180, 12, 90, 36}));
  // The outer size is never scaled.
  EXPECT_EQ(form.OuterSize(), (forms::Size{300, 200}));
}

TEST_F(FormDescriptionTest, FieldThatNoComponentFillsIsAnError) {
  // Cuts the text just before the comma that leads to the button, then closes the array and the
  // object again, so that the JSON stays valid and the unfilled field is the sole error.
  const std::string without_button =
      kSample.substr(0, kSample.find(",\n    {\"class\": \"TButton\"")) +
      "\n  ]\n}";
  EXPECT_EQ(Failure(without_button),
            "form description sample.json:1: no component fills the field "
            "ButtonGo of TFormSample");
}

TEST_F(FormDescriptionTest, MissingResourceIsAnError) {
  // CreateFormFromDescription is given no description, so it depends on the resource name in
  // Published().
  EXPECT_THROW(forms::CreateFormFromDescription<TFormSample>(),
               forms::FormDescriptionError);
}

// One edit to kSample that makes it wrong: the first occurrence of `from` is replaced by `to`.
struct RejectionCase {
  const char* rule;
  const char* from;
  const char* to;
  // What the message says after "form description sample.json:LINE:".
  const char* error;
  // Counted from 1. No replacement adds or removes a line break, so the numbers are those of
  // kSample itself.
  int line;
};

const RejectionCase kRejections[] = {
    {"malformed JSON, with the column", "\"Caption\": \"Sample\",",
     "\"Caption\": \"Sample\"", "11: not valid JSON: syntax error", 7},
    {"a member named twice", "\"Top\": 2,", "\"Top\": 2, \"Top\": 3,",
     "the member \"Top\" appears twice", 5},
    {"another form class", "\"class\": \"TFormSample\"",
     "\"class\": \"TFormOther\"", "describes class TFormOther, not TFormSample",
     2},
    {"unknown component class", "\"TButton\"", "\"TCheckBox\"",
     "unknown component class TCheckBox of ButtonGo", 18},
    {"component name that is no field", "\"EditName\"", "\"EditNaem\"",
     "TFormSample has no field named EditNaem", 15},
    {"component of the wrong class for its field",
     "{\"class\": \"TEdit\", \"name\": \"EditName\"",
     "{\"class\": \"TButton\", \"name\": \"EditName\"",
     "the field EditName of TFormSample cannot hold a TButton", 15},
    {"handler name that is no handler", "\"ButtonGoClick\"", "\"ButtonGoClik\"",
     "TFormSample has no handler named ButtonGoClik for ButtonGo.OnClick", 21},
    {"event the component does not have", "\"OnClick\"", "\"OnDblClick\"",
     "ButtonGo has no event OnDblClick", 21},
    {"handler that is not a name", "\"ButtonGoClick\"", "7",
     "the handler of ButtonGo.OnClick is not a name", 21},
    {"unknown control property", "\"TabOrder\": 1", "\"TabOrdr\": 1",
     "unknown property TabOrdr of EditName", 16},
    {"a property of another component class", "\"Text\": \"initial\"",
     "\"Caption\": \"initial\"", "unknown property Caption of EditName", 17},
    {"unknown form property", "\"Caption\"", "\"Title\"",
     "unknown property Title of TFormSample", 6},
    {"number of the wrong kind", "\"Width\": 300", "\"Width\": \"wide\"",
     "Width of TFormSample is not a whole number", 5},
    {"fractional position", "\"Left\": 8", "\"Left\": 8.5",
     "Left of EditName is not a whole number", 16},
    {"missing outer size", "\"Height\": 200,", "", "TFormSample has no Height",
     4},
    {"unknown colour", "\"Color\": \"clBtnFace\"", "\"Color\": \"clMauve\"",
     "unknown colour clMauve for Color of TFormSample", 7},
    {"unknown position", "\"poDefaultPosOnly\"", "\"poCentre\"",
     "unknown Position poCentre of TFormSample", 10},
    {"cell font height", "\"Height\": -12", "\"Height\": 12",
     "Font Height 12 is not a character height (< 0)", 9},
    {"unknown font style", "[\"fsBold\"]", "[\"fsShadow\"]",
     "unknown font style fsShadow", 9},
    {"unknown charset", "\"SHIFTJIS_CHARSET\"", "\"KLINGON_CHARSET\"",
     "unknown Charset KLINGON_CHARSET", 8},
    {"a font fallback that is not a name", "[\"IPAPGothic\"", "[12",
     "a font fallback is not a face's name", 8},
    {"two components with one name", "\"name\": \"ButtonGo\"",
     "\"name\": \"EditName\"", "two components are named EditName", 18},
    {"a component that is not an object", "{\"class\": \"TEdit\"",
     "7, {\"class\": \"TEdit\"", "a component is not an object", 15},
};

TEST_F(FormDescriptionTest, RejectsWhatDoesNotFit) {
  for (const RejectionCase& test : kRejections) {
    std::string description = kSample;
    const auto at = description.find(test.from);
    // Catches a row whose `from` no longer occurs in kSample; without this check the replace below
    // would throw std::out_of_range and the rule would not be named.
    ASSERT_NE(at, std::string::npos) << test.rule;
    description.replace(at, std::string_view(test.from).size(), test.to);
    const std::string failure = Failure(description);
    // The line, and for a syntax error the column.
    const std::string prefix =
        "form description sample.json:" + std::to_string(test.line) + ":";
    EXPECT_EQ(failure.substr(0, prefix.size()), prefix) << test.rule;
    EXPECT_NE(failure.find(test.error), std::string::npos)
        << test.rule << ": " << failure;
  }
}

}  // namespace
