// SPDX-License-Identifier: MIT

// Binds what a form description names to what its form class publishes: a
// component to the field of its name, an event to the handler it names. The
// failures name the culprit; reading the description is the reader's.
#ifndef NEXTYEAR_FORMS_FORM_BINDING_H_
#define NEXTYEAR_FORMS_FORM_BINDING_H_

#include <string_view>

#include "forms/component_class.h"
#include "forms/described_object.h"
#include "forms/form_class.h"

namespace forms {

class FormBinding {
 public:
  FormBinding(TForm& form, const FormClass& form_class)
      : form_(form), form_class_(form_class) {}

  // Stores `control`, of class `component_class`, in the field named as
  // the component is. Fails, at `component`, where the form class has no
  // such field or the field cannot hold that class.
  void BindField(TControl& control, const ComponentClass& component_class,
                 const DescribedObject& component) const;

  // Binds each member of `events` (event name: handler name) to the
  // published handler, called with the form. Fails where `component_class`
  // has no such event, the handler is not a name, or the form class
  // publishes no such handler.
  void BindEvents(TControl& control, const ComponentClass& component_class,
                  const DescribedObject& events) const;

  // Fails, at `line`, where a published field has been left empty.
  void CheckEveryFieldFilled(const DescriptionFailure& failure, int line) const;

 private:
  TForm& form_;
  const FormClass& form_class_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_FORM_BINDING_H_
