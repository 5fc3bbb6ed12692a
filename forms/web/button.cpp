// SPDX-License-Identifier: MIT

#include "forms/web/button.h"

#include "forms/web/form.h"

namespace forms {

namespace widgetset {

std::unique_ptr<ButtonPeer> CreateButtonPeer(ButtonOwner& owner,
                                             FormPeer& form) {
  auto button = std::make_unique<ButtonElement>(owner);
  static_cast<FormElement&>(form).Place(button->Element());
  return button;
}

}  // namespace widgetset

namespace {

val NewButton() {
  val button = CreateElement("button");
  button.set("type", val("button"));
  button.set("className", val("forms-button"));
  return button;
}

// The DOM numbers the mouse buttons 0 (left), 1 (middle) and 2 (right).
MouseButton ButtonOf(const val& event) {
  switch (event["button"].as<int>()) {
    case 0:
      return MouseButton::Left;
    case 1:
      return MouseButton::Middle;
    case 2:
      return MouseButton::Right;
    default:
      return MouseButton::Other;
  }
}

}  // namespace

ButtonElement::ButtonElement(ButtonOwner& owner)
    : ControlElement(owner, NewButton()) {
  // The browser clicks for the left mouse button, for Space alone when it
  // comes up (the layer leaves that to the button) and for assistive
  // technology; never for Return, which the layer keeps.
  Events().Add(Element(), "click", [&owner](val) { owner.Clicked(); });
  Events().Add(Element(), "mousedown", [&owner](val event) {
    if (!owner.MousePressed(ButtonOf(event))) {
      event.call<void>("preventDefault");
    }
  });
  // Nor may another button's release, where the middle one pastes, touch
  // the selection of the focused box.
  for (const char* type : {"mouseup", "auxclick"}) {
    Events().Add(Element(), type, [](val event) {
      if (ButtonOf(event) != MouseButton::Left) {
        event.call<void>("preventDefault");
      }
    });
  }
}

void ButtonElement::SetCaption(std::string_view caption) {
  Element().set("textContent", std::string(caption));
}

void ButtonElement::ShowDefaultFrame(bool shown) {
  Element()["classList"].call<void>("toggle", val("forms-default"), shown);
}

}  // namespace forms
