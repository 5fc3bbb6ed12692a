// SPDX-License-Identifier: MIT

#include "forms/web/button.h"

#include "forms/form.h"
#include "forms/web/form.h"

namespace forms {

namespace widgetset {

std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& owner, FormPeer& form) {
  auto button = std::make_unique<ButtonElement>(owner);
  static_cast<FormElement&>(form).Place(button->Element());
  return button;
}

}  // namespace widgetset

namespace {

constexpr int kLeftMouseButton = 0;

val NewButton() {
  val button = CreateElement("button");
  button.set("type", val("button"));
  button.set("className", val("forms-button"));
  return button;
}

}  // namespace

ButtonElement::ButtonElement(TButton& owner)
    : ControlElement(NewButton()), owner_(owner) {
  // The browser clicks a button for the left mouse button and for Space;
  // Return is handled below, where its modifiers are known.
  listeners_.Add(Element(), "click", [this](val) { owner_.Click(); });
  // Another mouse button neither focuses the button nor, where the middle
  // one pastes on release, touches the selection of the focused box.
  for (const char* type : {"mousedown", "mouseup", "auxclick"}) {
    listeners_.Add(Element(), type, [](val event) {
      if (event["button"].as<int>() != kLeftMouseButton) {
        event.call<void>("preventDefault");
      }
    });
  }
  listeners_.Add(Element(), "keydown", [this](val event) { KeyDown(event); });
}

void ButtonElement::SetCaption(std::string_view caption) {
  Element().set("textContent", std::string(caption));
}

void ButtonElement::KeyDown(const val& event) {
  const KeyPress press = KeyPressOf(event);
  if (press.composing) return;
  const bool held = press.shift || press.control || press.alt || press.meta;
  // One press of Return or Space alone, not the auto-repeat, is one click;
  // the browser's own click on Space's release, with or without modifiers,
  // never comes.
  if (press.key == "Enter" || press.key == " ") {
    event.call<void>("preventDefault");
    if (!held && !press.repeat) owner_.Click();
    return;
  }
  const bool forward = press.key == "ArrowRight" || press.key == "ArrowDown";
  const bool backward = press.key == "ArrowLeft" || press.key == "ArrowUp";
  if (forward || backward) {
    event.call<void>("preventDefault");
    if (!press.alt) owner_.Form().SelectNext(&owner_, forward);
  }
}

}  // namespace forms
