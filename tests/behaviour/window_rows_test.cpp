// SPDX-License-Identifier: MIT

// The rows of window_rows.txt over the fake backend, in process: the
// layer's rules with the program's own window, as every toolkit must show
// them. The same rows drive the real window on each toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/form_description.h"
#include "forms/tests/fake_widgetset.h"
#include "ui/form_next_year.h"

namespace {

namespace fake = forms::fake;

// One data line of the table, its strings in column order. `line` is the line number in the file,
// kept for failure messages.
struct Row {
  int line = 0;
  std::string rule, input, focus, selection, frame, upper, lower, lower_caret,
      lower_view, box;
};

// Counts the strings of Row, without `line`; a new column needs a change here, in Row and in the
// push_back of ReadRows.
constexpr std::size_t kColumns = 10;

std::string Trimmed(const std::string& text) {
  // Only spaces are stripped, so a tab stays part of the field. A field of nothing but spaces
  // becomes empty.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A file that cannot be opened gives no rows rather than an error here; the test's check for an
// empty list turns that into a failure.
std::vector<Row> ReadRows(const std::string& path) {
  std::ifstream file(path);
  std::vector<Row> rows;
  std::string line;
  // Skipped comments and blank lines are counted too, so the number matches the file.
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos;
         start = bar + 1) {
      fields.push_back(Trimmed(line.substr(start, bar - start)));
    }
    // The loop takes the fields that end in a bar, and this takes what follows the last one: ten
    // columns need nine bars, and a trailing bar would add an eleventh field.
    fields.push_back(Trimmed(line.substr(start)));
    EXPECT_EQ(fields.size(), kColumns) << path << ":" << number;
    // EXPECT_EQ lets the run go on after a wrong count, so the size is forced to keep the indexing
    // below in range.
    fields.resize(kColumns);
    rows.push_back({number, fields[0], fields[1], fields[2], fields[3],
                    fields[4], fields[5], fields[6], fields[7], fields[8],
                    fields[9]});
  }
  return rows;
}

// A key as xdotool names it, with its modifiers.
forms::KeyPress KeyNamed(std::string name, std::string& base) {
  forms::KeyPress key;
  // Each pass cuts one modifier off the front: "ctrl+shift+Left" sets control, then shift, and
  // leaves "Left". The |= keeps flags set by earlier passes.
  for (std::size_t plus; (plus = name.find('+')) != std::string::npos;) {
    const std::string modifier = name.substr(0, plus);
    key.shift |= modifier == "shift";
    key.control |= modifier == "ctrl";
    key.alt |= modifier == "alt";
    name.erase(0, plus + 1);
  }
  // A name without a match below leaves `key.key` at its default, so `base` is what still tells
  // the caller which key was meant.
  base = name;
  if (name == "Tab") key.key = forms::Key::Tab;
  if (name == "Return" || name == "KP_Enter") key.key = forms::Key::Return;
  if (name == "space") key.key = forms::Key::Space;
  if (name == "Left") key.key = forms::Key::Left;
  if (name == "Right") key.key = forms::Key::Right;
  if (name == "Up") key.key = forms::Key::Up;
  if (name == "Down") key.key = forms::Key::Down;
  return key;
}

class WindowRows : public testing::Test {
 protected:
  // Runs once before the fixture is constructed, so the application is initialized before the form
  // is created.
  static void SetUpTestSuite() { forms::Application->Initialize(); }

  WindowRows() : form_(forms::CreateFormFromDescription<TFormNextYear>()) {
    // The list of boxes is shared by the whole process, while `dismissed_` starts at 0 for each
    // fixture; clearing the list keeps the two in step.
    fake::shown_boxes.clear();
    fake::Activate(*form_);
  }

  // Carries out one input token. It splits at the first colon, so "type:12:30" types "12:30"; a
  // token whose verb is not listed is pressed as a key.
  void Do(const std::string& token) {
    const auto colon = token.find(':');
    const std::string verb = token.substr(0, colon);
    const std::string argument =
        colon == std::string::npos ? "" : token.substr(colon + 1);
    if (verb == "type") {
      fake::Type(*form_, argument);
    } else if (verb == "click") {
      fake::Click(*form_, Control(argument));
    } else if (verb == "rightclick" || verb == "middleclick") {
      fake::PressMouse(*form_, Control(argument),
                       verb == "rightclick" ? forms::MouseButton::Right
                                            : forms::MouseButton::Middle);
    } else if (verb == "dismiss") {
      // A failed ASSERT returns from Do only; the test goes on with the row's other tokens and
      // checks.
      ASSERT_GT(fake::shown_boxes.size(), dismissed_) << "no box to dismiss";
      ++dismissed_;
    } else {
      std::string base;
      const forms::KeyPress key = KeyNamed(token, base);
      fake::PressKey(*form_, key, base);
    }
  }

  const forms::TControl& Control(const std::string& name) const {
    for (const forms::TControl* control : form_->Controls()) {
      if (control->Name() == name) return *control;
    }
    // Thrown rather than asserted, as a function that returns a reference cannot use ASSERT;
    // GoogleTest reports the exception as a failure.
    throw std::runtime_error("no control " + name);
  }

  std::string Focus() const {
    const forms::ControlPeer* focused = fake::StateOf(*form_).focused;
    for (const forms::TControl* control : form_->Controls()) {
      if (&control->Peer() == focused) return control->Name();
    }
    return "none";
  }

  // Needs a focused control, since it dereferences the pointer without a test.
  std::string Selection() const {
    const fake::ControlState& state =
        fake::StateOf(*fake::StateOf(*form_).focused);
    // Comes before the "all" case, so an empty box, where both ends are 0, gives "none".
    if (state.selection_start == state.selection_end) return "none";
    // min and max make the answer the same whichever end of the selection is larger.
    if (std::min(state.selection_start, state.selection_end) == 0 &&
        std::max(state.selection_start, state.selection_end) ==
            state.text.size()) {
      return "all";
    }
    return "part";
  }

  std::string Frame() const {
    return fake::StateOf(form_->ButtonNext->Peer()).default_frame ? "framed"
                                                                  : "plain";
  }

  // The lower box's caret, in characters: the fake counts in bytes of
  // UTF-8, of which only the first of each character is not 10xxxxxx.
  std::string LowerCaret() const {
    // `selection_end` is taken as the caret. With "来年" and an end of 3, the text before it is the
    // three bytes of "来", of which one is counted, giving "1".
    const fake::ControlState& state =
        fake::StateOf(form_->EditNextYear->Peer());
    const std::string before = state.text.substr(0, state.selection_end);
    return std::to_string(
        std::count_if(before.begin(), before.end(),
                      [](char byte) { return (byte & 0xC0) != 0x80; }));
  }

  std::string LowerView() const {
    return fake::StateOf(form_->EditNextYear->Peer()).first_shown == 0
               ? "start"
               : "later";
  }

  static std::string Shown(const std::string& text) {
    return text.empty() ? "(empty)" : text;
  }

  // A box counts as open while more have been shown than dismissed. The newest message is the one
  // reported, however many are open.
  std::string Box() const {
    return fake::shown_boxes.size() > dismissed_
               ? fake::shown_boxes.back().message
               : "none";
  }

  std::unique_ptr<TFormNextYear> form_;
  // How many of `shown_boxes` the rows have dismissed. The boxes stay in the list, and Do raises
  // this only while it is below the list's size.
  std::size_t dismissed_ = 0;
};

TEST_F(WindowRows, EveryRowHolds) {
  const std::vector<Row> rows = ReadRows(WINDOW_ROWS);
  ASSERT_FALSE(rows.empty());
  // All rows act on the same form, so each starts from the text, focus and boxes that the rows
  // before it left; reordering rows changes what they test.
  for (const Row& row : rows) {
    std::istringstream tokens(row.input);
    for (std::string token; tokens >> token;) Do(token);
    const std::string where =
        "window_rows.txt:" + std::to_string(row.line) + ": " + row.rule;
    const auto expect = [&](const std::string& expected,
                            const std::string& actual, const char* column) {
      // "-" in a column means that the row makes no claim about it.
      if (expected != "-") {
        EXPECT_EQ(actual, expected) << where << " (" << column << ")";
      }
    };
    expect(row.focus, Focus(), "focus");
    // Arguments are evaluated before `expect` can see the "-", so the test is repeated here to
    // keep Selection from running when a row may have no focused control.
    if (row.selection != "-") expect(row.selection, Selection(), "selection");
    expect(row.frame, Frame(), "frame");
    expect(row.upper, Shown(form_->EditThisYear->Text()), "upper box");
    expect(row.lower, Shown(form_->EditNextYear->Text()), "lower box");
    expect(row.lower_caret, LowerCaret(), "lower caret");
    expect(row.lower_view, LowerView(), "lower view");
    expect(row.box, Box(), "error box");
  }
}

}  // namespace
