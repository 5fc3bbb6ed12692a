// SPDX-License-Identifier: MIT

// Reads a form's description, a JSON document, into the form: the window's
// properties, its controls with theirs, and the bindings of components to
// fields and of events to handlers, by name. What the controls then do is
// theirs and the program's.
#ifndef NEXTYEAR_FORMS_FORM_DESCRIPTION_H_
#define NEXTYEAR_FORMS_FORM_DESCRIPTION_H_

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/form_class.h"

namespace forms {

// A description that cannot be read: malformed JSON, an unknown class,
// property or event, a value of the wrong kind, a component or handler name
// that the form class does not publish, or a published field that no
// component fills. The message reads "form description SOURCE:LINE: WHAT",
// naming the culprit.
class FormDescriptionError : public std::runtime_error {
 public:
  explicit FormDescriptionError(const std::string& message);
};

// Reads `description` into `form`, whose class is `form_class`; `source`
// names the description in error messages. The document is an object:
//   "class"       the form class's name,
//   "object"      the form's own name,
//   "properties"  Caption, Width and Height (the outer size), Left and Top,
//                 Position (poDefaultPosOnly or poDesigned), Color, Font
//                 (Name, Fallbacks: faces for a missing Name, Charset,
//                 Height < 0 in pixels, Color, Style),
//                 PixelsPerInch and TextHeight,
//   "components"  an array of objects with "class" (component_class.h),
//                 "name", "properties" (Left, Top, Width, Height, TabOrder,
//                 AccessibleName, and the class's own) and "events" naming
//                 handlers.
// When the form's font measures another text height than TextHeight, the
// controls' positions and sizes are scaled by the ratio.
//
// Throws FormDescriptionError; `form` is then unusable.
void ReadFormDescription(TForm& form, const FormClass& form_class,
                         std::string_view description,
                         const std::string& source);

// Reads the description embedded as form_class.description (resources.h).
// Throws FormDescriptionError, also when there is no such resource.
void ReadFormDescription(TForm& form, const FormClass& form_class);

// A new form of class Form, read from its published description. Throws
// FormDescriptionError.
template <class Form>
std::unique_ptr<Form> CreateFormFromDescription() {
  auto form = std::make_unique<Form>();
  ReadFormDescription(*form, Form::Published());
  return form;
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_FORM_DESCRIPTION_H_
