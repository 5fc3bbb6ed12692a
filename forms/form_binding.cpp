// SPDX-License-Identifier: MIT

#include "forms/form_binding.h"

#include <algorithm>
#include <string>

namespace forms {
namespace {

// Looks up the names a description uses in the form class's published lists and connects what it
// finds: components to fields, handlers to event slots. The search takes the first entry of a name
// and gives null for none. Both Bind methods take the component's name from the control, so it
// must be named first, and the check for empty fields makes sense only after the last BindField.
template <class Published>
const Published* FindPublished(const std::vector<Published>& published,
                               std::string_view name) {
  const auto found = std::find_if(
      published.begin(), published.end(),
      [name](const Published& entry) { return entry.name == name; });
  return found == published.end() ? nullptr : &*found;
}

}  // namespace

void FormBinding::BindField(TControl& control,
                            const ComponentClass& component_class,
                            const DescribedObject& component) const {
  const std::string& name = control.Name();
  const PublishedField* field = FindPublished(form_class_.fields, name);
  // Fail must not return, since field is dereferenced below; the checks in BindEvents rely on the
  // same.
  if (!field) {
    component.Fail("name", form_class_.name + " has no field named " + name);
  }
  // For fields made by Field(), fill tries a dynamic_cast and leaves the field as it was when the
  // class does not fit.
  if (!field->fill(form_, control)) {
    component.Fail("class", "the field " + name + " of " + form_class_.name +
                                " cannot hold a " +
                                std::string(component_class.name));
  }
}

void FormBinding::BindEvents(TControl& control,
                             const ComponentClass& component_class,
                             const DescribedObject& events) const {
  const std::string& name = control.Name();
  for (const auto& [event_name, handler_value] : events.Members()) {
    const Event* event = component_class.FindEvent(event_name);
    if (!event) {
      events.Fail(event_name, name + " has no event " + event_name);
    }
    const std::string slot = name + "." + event_name;
    if (handler_value.kind != JsonValue::Kind::String) {
      events.Fail(event_name, "the handler of " + slot + " is not a name");
    }
    const PublishedHandler* handler =
        FindPublished(form_class_.handlers, handler_value.string);
    if (!handler) {
      events.Fail(event_name, form_class_.name + " has no handler named " +
                                  handler_value.string + " for " + slot);
    }
    // Captures the form's address and a copy of the callable, nothing of this FormBinding, which
    // may therefore be gone when the event fires. The form itself must still exist then.
    event->slot(control) = [form = &form_, call = handler->call](
                               TObject* sender) { call(*form, sender); };
  }
}

void FormBinding::CheckEveryFieldFilled(const DescriptionFailure& failure,
                                        int line) const {
  for (const PublishedField& field : form_class_.fields) {
    if (!field.is_filled(form_)) {
      failure.At(line, "no component fills the field " + field.name + " of " +
                           form_class_.name);
    }
  }
}

}  // namespace forms
