// SPDX-License-Identifier: MIT

#include "forms/form_description.h"

#include <map>
#include <set>

#include "forms/component_class.h"
#include "forms/described_object.h"
#include "forms/form_binding.h"
#include "forms/json_document.h"
#include "forms/resources.h"

namespace forms {
namespace {

// Turns a form's JSON description into calls on the form and its controls, checking as it goes.
// The resource overload finds the embedded text and hands it to the other, which makes a Reader
// for that one read. Reader takes the form's properties before the components, because the font
// measured there scales the controls, and leaves fields and events to FormBinding. Once the
// components are in, it checks for empty fields and arranges the tab order. A failure ends the
// read midway, with what was already applied left on the form.
const std::map<std::string, SystemColour, std::less<>> kSystemColours = {
    {"clBtnFace", SystemColour::ButtonFace},
    {"clBtnText", SystemColour::ButtonText},
    {"clWindow", SystemColour::Window},
    {"clWindowText", SystemColour::WindowText},
};

// A charset not listed here fails the read instead of falling back to the default.
const std::map<std::string, Charset, std::less<>> kCharsets = {
    {"DEFAULT_CHARSET", Charset::Default},
    {"ANSI_CHARSET", Charset::Ansi},
    {"SHIFTJIS_CHARSET", Charset::ShiftJis},
};

// What every control has, whatever its class.
const std::set<std::string, std::less<>> kControlProperties = {
    "Left", "Top", "Width", "Height", "TabOrder", "AccessibleName"};

// Applies a description's values to the form and its controls, in the order
// that makes the form's font known before the controls are placed.
class Reader {
 public:
  Reader(TForm& form, const FormClass& form_class, const std::string& source)
      : form_(form),
        form_class_(form_class),
        failure_(source),
        binding_(form, form_class) {}

  void Read(std::string_view description) {
    const JsonValue document = ParseDescription(description, failure_);
    if (document.kind != JsonValue::Kind::Object) {
      failure_.At(document.line, "not a JSON object");
    }
    const DescribedObject root(document, "the description", failure_);
    root.ExpectOnly({"class", "object", "properties", "components"});

    const std::string class_name = root.String("class");
    // Checked before anything is applied, so a description of another class leaves the form
    // untouched.
    if (class_name != form_class_.name) {
      root.Fail("class",
                "describes class " + class_name + ", not " + form_class_.name);
    }
    form_.SetName(root.String("object"));
    // Must come before the components: it sets the font and the two text heights that
    // ReadComponent scales by.
    ReadFormProperties(root.Object("properties", form_class_.name));

    for (const JsonValue& component : root.Array("components")) {
      if (component.kind != JsonValue::Kind::Object) {
        failure_.At(component.line, "a component is not an object");
      }
      ReadComponent(DescribedObject(component, "a component", failure_));
    }
    // By now each component has been bound, so a field that is still null has none.
    binding_.CheckEveryFieldFilled(failure_, root.Line());
    // Comes last because it sorts by the TabOrder values that ReadComponent sets.
    form_.ArrangeTabOrder();
  }

 private:
  SystemColour Colour(const DescribedObject& object,
                      std::string_view key) const {
    const std::string name = object.String(key);
    const auto found = kSystemColours.find(name);
    if (found == kSystemColours.end()) {
      object.Fail(key, "unknown colour " + name + " for " + std::string(key) +
                           " of " + object.Owner());
    }
    return found->second;
  }

  void ReadFormProperties(const DescribedObject& properties) {
    properties.ExpectOnly({"Caption", "Width", "Height", "Left", "Top",
                           "Position", "Color", "Font", "PixelsPerInch",
                           "TextHeight"});
    if (properties.Has("Caption")) {
      form_.SetCaption(properties.String("Caption"));
    }
    // Left and Top are read whatever Position says, but only poDesigned moves the window to them.
    const Point designed_position{properties.Integer("Left"),
                                  properties.Integer("Top")};
    const std::string position = properties.String("Position");
    if (position == "poDesigned") {
      form_.Peer().Move(designed_position);
    } else if (position != "poDefaultPosOnly") {
      properties.Fail("Position", "unknown Position " + position + " of " +
                                      properties.Owner());
    }
    if (properties.Has("Color")) {
      form_.Peer().SetColour(Colour(properties, "Color"));
    }
    if (properties.Has("Font")) ReadFont(properties.Object("Font", "Font"));
    // Only checked here; the scaling of controls goes by text height.
    if (properties.Integer("PixelsPerInch") <= 0) {
      properties.Fail(
          "PixelsPerInch",
          "PixelsPerInch of " + properties.Owner() + " is not positive");
    }
    designed_text_height_ = properties.Integer("TextHeight");
    // This height is the divisor of the scaling ratio, so zero must not get through.
    if (designed_text_height_ <= 0) {
      properties.Fail("TextHeight", "TextHeight of " + properties.Owner() +
                                        " is not positive");
    }
    // Measured after ReadFont, or it would be the text height of the font the peer had before.
    measured_text_height_ = form_.Peer().TextHeight();
    form_.SetOuterSize(
        {properties.Integer("Width"), properties.Integer("Height")});
  }

  void ReadFont(const DescribedObject& properties) {
    properties.ExpectOnly(
        {"Name", "Fallbacks", "Charset", "Height", "Color", "Style"});
    Font font;
    font.face = properties.String("Name");
    for (const JsonValue& fallback : properties.Array("Fallbacks")) {
      if (fallback.kind != JsonValue::Kind::String) {
        failure_.At(fallback.line, "a font fallback is not a face's name");
      }
      font.fallbacks.push_back(fallback.string);
    }
    const std::string charset = properties.String("Charset");
    const auto found = kCharsets.find(charset);
    if (found == kCharsets.end()) {
      properties.Fail("Charset", "unknown Charset " + charset);
    }
    font.charset = found->second;
    // The description gives the height as a negative number and Font holds it positive: -11
    // becomes 11, while 0 or 13 is refused. The message negates it again to show the number as
    // written.
    font.height = -properties.Integer("Height");
    if (font.height <= 0) {
      properties.Fail("Height", "Font Height " + std::to_string(-font.height) +
                                    " is not a character height (< 0)");
    }
    for (const JsonValue& style : properties.Array("Style")) {
      const std::string& name = style.string;
      if (style.kind == JsonValue::Kind::String && name == "fsBold") {
        font.bold = true;
      } else if (style.kind == JsonValue::Kind::String && name == "fsItalic") {
        font.italic = true;
      } else if (style.kind == JsonValue::Kind::String &&
                 name == "fsUnderline") {
        font.underline = true;
      } else if (style.kind == JsonValue::Kind::String &&
                 name == "fsStrikeOut") {
        font.strike_out = true;
      } else {
        // Reached by unknown names and also by values that are not strings.
        failure_.At(style.line, "unknown font style " + name);
      }
    }
    if (properties.Has("Color")) font.colour = Colour(properties, "Color");
    // Set only once the whole font has been read, so a faulty one does not reach the peer.
    form_.SetFont(font);
  }

  void ReadComponent(const DescribedObject& component) {
    component.ExpectOnly({"class", "name", "properties", "events"});
    const std::string name = component.String("name");
    // The set also counts the components read so far, which gives the default TabOrder below.
    if (!names_.insert(name).second) {
      component.Fail("name", "two components are named " + name);
    }
    const std::string class_name = component.String("class");
    const ComponentClass* component_class = FindComponentClass(class_name);
    if (!component_class) {
      component.Fail("class",
                     "unknown component class " + class_name + " of " + name);
    }
    // The form owns the control from here on, also when a later step fails. The reference stays
    // good as more are adopted, because owned_ holds pointers.
    TControl& control = form_.Adopt(component_class->create(form_));
    // BindField and BindEvents look the component up by control.Name(), so this must come before
    // them.
    control.SetName(name);
    binding_.BindField(control, *component_class, component);

    const DescribedObject properties = component.Object("properties", name);
    // Refuses unknown keys up front; the steps below ask only for names they know and would pass
    // over a misspelt one in silence.
    for (const auto& [key, value] : properties.Members()) {
      if (!kControlProperties.contains(key) &&
          !component_class->FindTextProperty(key)) {
        properties.Fail(key, "unknown property " + key + " of " + name);
      }
    }
    // Runs in the order the class lists its text properties, not the order of the description.
    for (const TextProperty& property : component_class->text_properties) {
      if (properties.Has(property.name)) {
        property.set(control, properties.String(property.name));
      }
    }
    if (properties.Has("AccessibleName")) {
      control.SetAccessibleName(properties.String("AccessibleName"));
    }
    // With a designed text height of 13 and a measured one of 26, a Left of 10 becomes 20.
    control.SetBounds(ScaledToTextHeight(
        Rect{properties.Integer("Left"), properties.Integer("Top"),
             properties.Integer("Width"), properties.Integer("Height")},
        measured_text_height_, designed_text_height_));
    // names_ already holds this component, so the default is its zero-based place in the
    // description: the third finds a size of 3 and gets 2.
    control.SetTabOrder(properties.Has("TabOrder")
                            ? properties.Integer("TabOrder")
                            : static_cast<int>(names_.size()) - 1);
    // Bound last, so no published handler can run while this component's properties are being set.
    if (component.Has("events")) {
      binding_.BindEvents(control, *component_class,
                          component.Object("events", name));
    }
  }

  TForm& form_;
  const FormClass& form_class_;
  const DescriptionFailure failure_;
  const FormBinding binding_;
  std::set<std::string> names_;
  // Both heights start equal, a ratio of one, until ReadFormProperties replaces them.
  int designed_text_height_ = 1;
  int measured_text_height_ = 1;
};

}  // namespace

FormDescriptionError::FormDescriptionError(const std::string& message)
    : std::runtime_error(message) {}

void ReadFormDescription(TForm& form, const FormClass& form_class,
                         std::string_view description,
                         const std::string& source) {
  Reader(form, form_class, source).Read(description);
}

void ReadFormDescription(TForm& form, const FormClass& form_class) {
  const std::optional<std::string_view> description =
      FindResource(form_class.description);
  // Thrown directly, without a line number, as there is no text to point into.
  if (!description) {
    throw FormDescriptionError("form description " + form_class.description +
                               " of " + form_class.name +
                               " cannot be read: there is no such resource");
  }
  // The resource's name doubles as the source named in error messages.
  ReadFormDescription(form, form_class, *description, form_class.description);
}

}  // namespace forms
