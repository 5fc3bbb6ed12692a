// SPDX-License-Identifier: MIT

// What a form class makes known to its form description by name: the fields
// that components fill and the handlers that events name. A form class
// publishes itself through a static Published() that lists both.
#ifndef NEXTYEAR_FORMS_FORM_CLASS_H_
#define NEXTYEAR_FORMS_FORM_CLASS_H_

#include <functional>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/notify_event.h"

namespace forms {

struct PublishedField {
  std::string name;
  // Stores `component` in the field; false when it is not of the field's
  // class.
  std::function<bool(TForm& form, TControl& component)> fill;
  std::function<bool(const TForm& form)> is_filled;
};

struct PublishedHandler {
  std::string name;
  std::function<void(TForm& form, TObject* sender)> call;
};

struct FormClass {
  std::string name;
  // The name of the embedded resource (resources.h) that holds the form's
  // description.
  std::string description;
  std::vector<PublishedField> fields;
  std::vector<PublishedHandler> handlers;
};

template <class Form, class Component>
PublishedField Field(const char* name, Component* Form::*field) {
  return {name,
          [field](TForm& form, TControl& component) {
            auto* typed = dynamic_cast<Component*>(&component);
            if (!typed) return false;
            static_cast<Form&>(form).*field = typed;
            return true;
          },
          [field](const TForm& form) {
            return static_cast<const Form&>(form).*field != nullptr;
          }};
}

template <class Form>
PublishedHandler Handler(const char* name,
                         void (Form::*handler)(TObject* Sender)) {
  return {name, [handler](TForm& form, TObject* sender) {
            (static_cast<Form&>(form).*handler)(sender);
          }};
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_FORM_CLASS_H_
