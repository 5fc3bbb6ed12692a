// SPDX-License-Identifier: MIT

// The component classes that form descriptions may name, one entry each:
// how to make one on a form, the properties of its own that a description
// may set, and its events. The properties every control has (Left, Top,
// Width, Height, TabOrder, AccessibleName) are the reader's.
#ifndef NEXTYEAR_FORMS_COMPONENT_CLASS_H_
#define NEXTYEAR_FORMS_COMPONENT_CLASS_H_

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/notify_event.h"

namespace forms {

// A property whose value is a text.
struct TextProperty {
  std::string_view name;
  std::function<void(TControl& control, std::string_view value)> set;
};

// An event that a description binds to a handler by name.
struct Event {
  std::string_view name;
  std::function<TNotifyEvent&(TControl& control)> slot;
};

struct ComponentClass {
  std::string_view name;
  std::function<std::unique_ptr<TControl>(TForm& form)> create;
  std::vector<TextProperty> text_properties;
  std::vector<Event> events;

  const TextProperty* FindTextProperty(std::string_view property) const;
  const Event* FindEvent(std::string_view event) const;
};

// The registered class named `name`, or null.
const ComponentClass* FindComponentClass(std::string_view name);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_COMPONENT_CLASS_H_
