// SPDX-License-Identifier: MIT

#include "forms/web/form.h"

#include "forms/web/control.h"

namespace forms {
namespace {

// The system colours by their CSS names, which follow the system's light or
// dark scheme.
const char* CssColour(SystemColour colour) {
  switch (colour) {
    case SystemColour::ButtonFace:
      return "ButtonFace";
    case SystemColour::ButtonText:
      return "ButtonText";
    case SystemColour::Window:
      return "Canvas";
    case SystemColour::WindowText:
      break;
  }
  return "CanvasText";
}

// `face` as a CSS string: quotes and backslashes escaped.
std::string Quoted(std::string_view face) {
  std::string quoted = "\"";
  for (const char c : face) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

std::string Pixels(int value) { return std::to_string(value) + "px"; }

}  // namespace

namespace widgetset {

std::unique_ptr<FormPeer> CreateFormPeer(FormOwner& owner) {
  return std::make_unique<FormElement>(owner);
}

}  // namespace widgetset

FormElement::FormElement(FormOwner& owner)
    : owner_(owner),
      element_(CreateElement("main")),
      caption_(CreateElement("h1")),
      client_(CreateElement("div")) {
  element_.set("className", val("forms-form"));
  element_.set("hidden", true);
  caption_.set("className", val("forms-caption"));
  caption_.set("id", val("forms-caption"));
  element_.call<void>("setAttribute", val("aria-labelledby"),
                      val("forms-caption"));
  client_.set("className", val("forms-client"));
  element_.call<void>("append", caption_, client_);
  Document()["body"].call<void>("append", element_);
  listeners_.Add(element_, "keydown", [this](val event) { KeyDown(event); });
  // The page coming to the front is the window becoming active.
  listeners_.Add(val::global("window"), "focus", [this](val) {
    if (!element_["hidden"].as<bool>()) owner_.Activated();
  });
  // A press on the form itself, not on a control, takes the focus nowhere,
  // as on a desktop window.
  listeners_.Add(element_, "mousedown", [](val event) {
    const val target = event["target"];
    if (!target.instanceof
        (val::global("HTMLInputElement")) && !target.instanceof
        (val::global("HTMLButtonElement"))) {
      event.call<void>("preventDefault");
    }
  });
}

FormElement::~FormElement() { element_.call<void>("remove"); }

void FormElement::Place(const val& control) {
  client_.call<void>("append", control);
}

void FormElement::SetName(std::string_view name) {
  element_.set("id", std::string(name));
}

void FormElement::SetCaption(std::string_view caption) {
  Document().set("title", std::string(caption));
  caption_.set("textContent", std::string(caption));
}

// The page has one place for the form; the browser positions the page.
void FormElement::Move(Point) {}

// A page has no frame: the client area takes the whole outer size.
void FormElement::SetOuterSize(Size size) {
  val style = client_["style"];
  style.set("width", Pixels(size.width));
  style.set("height", Pixels(size.height));
}

void FormElement::SetColour(SystemColour colour) {
  client_["style"].set("backgroundColor", val(CssColour(colour)));
}

void FormElement::SetFont(const Font& font) {
  // The browser takes the first face it has, and its own sans-serif face
  // after them all.
  std::string families = Quoted(font.face);
  for (const std::string& fallback : font.fallbacks) {
    families += ", " + Quoted(fallback);
  }
  families += ", sans-serif";
  // The caption bar shows its text in the form's faces too: the page then
  // looks up one list of faces before it can first be drawn, where another
  // list would cost a lookup of each face that is not there.
  caption_["style"].set("fontFamily", families);
  val style = client_["style"];
  style.set("fontFamily", families);
  style.set("fontSize", Pixels(font.height));
  style.set("fontWeight", val(font.bold ? "bold" : "normal"));
  style.set("fontStyle", val(font.italic ? "italic" : "normal"));
  std::string decoration;
  if (font.underline) decoration += "underline ";
  if (font.strike_out) decoration += "line-through";
  style.set("textDecoration", decoration.empty() ? "none" : decoration);
  style.set("color", val(CssColour(font.colour)));
  text_height_ = font.height;
}

// The page is laid out in CSS pixels, which the browser itself scales for
// the screen and the user's zoom; a line of text is then as high as the
// font asks.
int FormElement::TextHeight() const { return text_height_; }

// The elements go in tab order, which is also the order assistive
// technology reads them in.
void FormElement::SetControls(const std::vector<ControlPeer*>& controls) {
  for (ControlPeer* control : controls) Place(Element(*control));
}

void FormElement::Focus(ControlPeer& control) {
  Element(control).call<void>("focus");
}

// A page is shown as the browser shows it: there is no show request. It is
// the active window from the start.
void FormElement::Show(int) {
  element_.set("hidden", false);
  owner_.Activated();
}

// Keys reach the layer before the browser acts on them. The browser takes
// its own shortcuts before the page sees them, so what is left to the
// window system is used up here. Tab never leaves the form for the
// browser's own controls, whatever the layer made of it, and F1 is no
// browser's help here.
void FormElement::KeyDown(const val& event) {
  if (IsComposing(event)) return;
  const KeyPress key = KeyPressOf(event);
  if (owner_.KeyPressed(key) != KeyUse::Toolkit || key.key == Key::Tab ||
      event["key"].as<std::string>() == "F1") {
    event.call<void>("preventDefault");
  }
}

}  // namespace forms
