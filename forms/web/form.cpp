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

std::unique_ptr<FormPeer> CreateFormPeer(TForm& owner) {
  return std::make_unique<FormElement>(owner);
}

}  // namespace widgetset

FormElement::FormElement(TForm& owner)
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
  std::string families = Quoted(font.face);
  // The stylesheet lists the faces that stand in for a Japanese one.
  if (font.charset == Charset::ShiftJis) {
    families += ", var(--forms-shift-jis-fallbacks)";
  }
  families += ", sans-serif";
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

void FormElement::Focus(ControlPeer& control, FocusReason reason) {
  dynamic_cast<const ControlElementBase&>(control).Focus(reason);
}

// A page is shown as the browser shows it: there is no show request.
void FormElement::Show(int) {
  element_.set("hidden", false);
  if (TControl* first = owner_.NextFocusable(nullptr, true)) {
    Focus(first->Peer(), FocusReason::Activation);
  }
}

const TControl* FormElement::FocusedControl() const {
  for (const TControl* control : owner_.Controls()) {
    if (HasFocus(Element(control->Peer()))) return control;
  }
  return nullptr;
}

void FormElement::KeyDown(const val& event) {
  const KeyPress press = KeyPressOf(event);
  if (press.composing) return;
  if (press.key == "Tab") {
    // Never out of the form to the browser's own controls.
    event.call<void>("preventDefault");
    if (!press.control && !press.alt && !press.meta) {
      owner_.SelectNext(FocusedControl(), !press.shift);
    }
  } else if (press.key == "F1") {
    event.call<void>("preventDefault");
  }
}

}  // namespace forms
