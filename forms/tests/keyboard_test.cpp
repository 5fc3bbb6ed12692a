// SPDX-License-Identifier: MIT

// The keyboard rules, key by key, for each kind of control that can hold
// the focus.
#include "forms/keyboard.h"

#include <gtest/gtest.h>

namespace {

using forms::FocusHolder;
using forms::Key;
using forms::KeyAction;
using forms::KeyPress;

// Leaves `key` at its default; With puts the real key in.
constexpr KeyPress kShift{.shift = true};

// Takes the modifiers by value, so filling in the key changes a copy and the shared constant stays
// as it is. A key already set in `modifiers` would be overwritten.
KeyPress With(Key key, KeyPress modifiers = {}) {
  modifiers.key = key;
  return modifiers;
}

// The same key can mean different things to different holders, so a case names both the key press
// and what holds the focus.
struct KeyCase {
  const char* rule;
  KeyPress key;
  FocusHolder holder;
  KeyAction action;
};

// Many rows differ from another in one respect only, which pins down what decides. Return clicks
// the button, but not with Shift and not when repeated. Alt goes before Shift on Tab. Arrows move
// the focus from a button but belong to the box in a box. Alt+Space goes to the window system from
// a button and to the toolkit from a box, while Alt+Return is the system's in both. Ctrl makes Tab
// do nothing, yet leaves Space on a button as it is.
const KeyCase kKeys[] = {
    {"Tab moves forwards", With(Key::Tab), FocusHolder::EditBox,
     KeyAction::FocusNext},
    {"Shift+Tab moves backwards", With(Key::Tab, kShift),
     FocusHolder::PushButton, KeyAction::FocusPrevious},
    {"Tab with nothing focused starts the cycle", With(Key::Tab),
     FocusHolder::Nothing, KeyAction::FocusNext},
    {"Ctrl+Tab does nothing", With(Key::Tab, {.control = true}),
     FocusHolder::EditBox, KeyAction::Nothing},
    {"Alt+Shift+Tab is the window system's",
     With(Key::Tab, {.shift = true, .alt = true}), FocusHolder::EditBox,
     KeyAction::System},
    {"Return on the button activates it", With(Key::Return),
     FocusHolder::PushButton, KeyAction::Click},
    {"Space on the button is the button's own press, activating on release",
     With(Key::Space), FocusHolder::PushButton, KeyAction::Toolkit},
    {"Shift+Return on the button does nothing", With(Key::Return, kShift),
     FocusHolder::PushButton, KeyAction::Nothing},
    {"Ctrl+Space on the button is Space, the button's own press",
     With(Key::Space, {.control = true}), FocusHolder::PushButton,
     KeyAction::Toolkit},
    {"Return held down activates once", With(Key::Return, {.repeated = true}),
     FocusHolder::PushButton, KeyAction::Nothing},
    {"Alt+Space on the button is the window system's (its menu)",
     With(Key::Space, {.alt = true}), FocusHolder::PushButton,
     KeyAction::System},
    {"Alt+Return on the button is the window system's",
     With(Key::Return, {.alt = true}), FocusHolder::PushButton,
     KeyAction::System},
    {"Alt+Return in a box is the window system's",
     With(Key::Return, {.alt = true}), FocusHolder::EditBox, KeyAction::System},
    {"Alt+Space in a box is the box's, whose system passes it on",
     With(Key::Space, {.alt = true}), FocusHolder::EditBox, KeyAction::Toolkit},
    {"Right on the button moves forwards", With(Key::Right),
     FocusHolder::PushButton, KeyAction::FocusNext},
    {"Down on the button moves forwards", With(Key::Down),
     FocusHolder::PushButton, KeyAction::FocusNext},
    {"Left on the button moves backwards", With(Key::Left),
     FocusHolder::PushButton, KeyAction::FocusPrevious},
    {"Up on the button moves backwards", With(Key::Up), FocusHolder::PushButton,
     KeyAction::FocusPrevious},
    {"Alt+Right on the button is the window system's",
     With(Key::Right, {.alt = true}), FocusHolder::PushButton,
     KeyAction::System},
    {"Return in a box belongs to nobody", With(Key::Return),
     FocusHolder::EditBox, KeyAction::Nothing},
    {"arrows in a box are the box's", With(Key::Left), FocusHolder::EditBox,
     KeyAction::Toolkit},
    {"Space in a box is typed", With(Key::Space), FocusHolder::EditBox,
     KeyAction::Toolkit},
    {"other keys are the toolkit's", With(Key::Other), FocusHolder::PushButton,
     KeyAction::Toolkit},
};

// The action follows from the key press and the holder alone: no form or focus is set up, and the
// rows can stand in any order. A new rule needs only a new row.
TEST(KeyActionFor, FollowsTheKeyboardRules) {
  for (const KeyCase& test : kKeys) {
    // An EXPECT, so one broken rule does not hide the rows after it.
    EXPECT_EQ(forms::KeyActionFor(test.key, test.holder), test.action)
        << test.rule;
  }
}

}  // namespace
