// SPDX-License-Identifier: MIT

#include "forms/web/edit.h"

#include "forms/web/form.h"

namespace forms {

namespace widgetset {

// Backs a single-line text box with an input element of the page. The text, caret and selection
// live in that element, so each call reads or writes them there. A keydown listener on it turns Up
// and Down into caret moves of one position.
std::unique_ptr<EditPeer> CreateEditPeer(ControlOwner& owner, FormPeer& form) {
  auto edit = std::make_unique<EditElement>(owner);
  static_cast<FormElement&>(form).Place(edit->Element());
  return edit;
}

}  // namespace widgetset

namespace {

val NewInput() {
  val input = CreateElement("input");
  input.set("type", val("text"));
  input.set("className", val("forms-edit"));
  // The text is the user's: nothing is to be corrected, completed or
  // remembered by the browser.
  input.set("autocomplete", val("off"));
  input.set("spellcheck", false);
  input.call<void>("setAttribute", val("autocapitalize"), val("off"));
  return input;
}

}  // namespace

EditElement::EditElement(ControlOwner& owner)
    : ControlElement(owner, NewInput()) {
  Events().Add(Element(), "keydown", [this](val event) { KeyDown(event); });
}

std::string EditElement::Text() const {
  return Element()["value"].as<std::string>();
}

void EditElement::SetText(std::string_view text) {
  Element().set("value", std::string(text));
  // Assigning the value can leave the caret at the end, so caret and scroll position are both put
  // back to the start.
  Element().call<void>("setSelectionRange", 0, 0);
  Element().set("scrollLeft", 0);
}

void EditElement::SelectAll() { Element().call<void>("select"); }

void EditElement::KeyDown(const val& event) {
  const KeyPress press = KeyPressOf(event);
  const bool up = press.key == Key::Up;
  if (IsComposing(event) || (!up && press.key != Key::Down) || press.control ||
      press.alt) {
    return;
  }
  event.call<void>("preventDefault");
  // Counted in UTF-16 units, as the selection offsets are; the size of the UTF-8 string would not
  // match them.
  const int length = Element()["value"]["length"].as<int>();
  const int start = Element()["selectionStart"].as<int>();
  const int end = Element()["selectionEnd"].as<int>();
  if (press.shift) {
    // The selection grows or shrinks at its moving end, as with Shift+Left
    // or Shift+Right.
    const bool backward =
        Element()["selectionDirection"].as<std::string>() == "backward";
    // With 2 to 5 selected backward, the anchor is 5 and Shift+Up moves the focus from 2 to 1.
    int anchor = backward ? end : start;
    int focus = backward ? start : end;
    focus = up ? std::max(focus - 1, 0) : std::min(focus + 1, length);
    // The range must be given in ascending order, so the direction alone records which end moves
    // next time.
    Element().call<void>("setSelectionRange", std::min(anchor, focus),
                         std::max(anchor, focus),
                         val(focus < anchor ? "backward" : "forward"));
    return;
  }
  // Without Shift, a selection from 2 to 5 collapses to 2 on Up or 5 on Down; only a bare caret
  // takes a step.
  int caret = up ? start : end;
  if (start == end)
    caret = up ? std::max(caret - 1, 0) : std::min(caret + 1, length);
  Element().call<void>("setSelectionRange", caret, caret);
}

}  // namespace forms
