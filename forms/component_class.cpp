// SPDX-License-Identifier: MIT

#include "forms/component_class.h"

#include <algorithm>

#include "forms/button.h"
#include "forms/edit.h"

namespace forms {
namespace {

// Holds the table of component classes that can be looked up by name. The templates here turn a
// concrete control type, its setters and its event members into functions that take a plain
// TControl, so that callers need not know the type. Lookups of classes, properties and events
// share one search.
template <class Control>
ComponentClass Register(std::string_view name,
                        std::vector<TextProperty> text_properties,
                        std::vector<Event> events = {}) {
  return {name,
          [](TForm& form) -> std::unique_ptr<TControl> {
            return std::make_unique<Control>(form);
          },
          std::move(text_properties), std::move(events)};
}

template <class Control>
TextProperty Text(std::string_view name,
                  void (Control::*set)(std::string_view)) {
  // The cast is unchecked: the control passed in must be of the class this property was registered
  // for.
  return {name, [set](TControl& control, std::string_view value) {
            (static_cast<Control&>(control).*set)(value);
          }};
}

template <class Control>
Event EventOf(std::string_view name, TNotifyEvent Control::*slot) {
  // Returns the member itself by reference, so that the caller can assign a handler to it.
  return {name, [slot](TControl& control) -> TNotifyEvent& {
            return static_cast<Control&>(control).*slot;
          }};
}

// Built on the first call and not changed afterwards, so pointers to its entries stay valid until
// the program's static objects are destroyed.
const std::vector<ComponentClass>& Registered() {
  static const std::vector<ComponentClass> classes = {
      Register<TEdit>("TEdit", {Text("Text", &TEdit::SetText)}),
      Register<TButton>("TButton", {Text("Caption", &TButton::SetCaption)},
                        {EventOf("OnClick", &TButton::OnClick)}),
  };
  return classes;
}

template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries,
                        std::string_view name) {
  const auto found =
      std::find_if(entries.begin(), entries.end(),
                   [name](const Entry& entry) { return entry.name == name; });
  // The result points into the vector searched, so it lives no longer than that vector's elements.
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const TextProperty* ComponentClass::FindTextProperty(
    std::string_view property) const {
  return FindByName(text_properties, property);
}

const Event* ComponentClass::FindEvent(std::string_view event) const {
  return FindByName(events, event);
}

const ComponentClass* FindComponentClass(std::string_view name) {
  return FindByName(Registered(), name);
}

}  // namespace forms
