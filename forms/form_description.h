// Reads a form's description, a JSON document, into the form: the window's
// properties, its controls with theirs, and the bindings of components to
// fields and of events to handlers, by name. What the controls then do is
// theirs and the program's.
#ifndef NEXTYEAR_FORMS_FORM_DESCRIPTION_H_
#define NEXTYEAR_FORMS_FORM_DESCRIPTION_H_

#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>

#include "forms/form_class.h"

namespace forms {

// A description that cannot be read: malformed JSON, an unknown class,
// property or event, a value of the wrong kind, a component or handler name
// that the form class does not publish, or a published field that no
// component fills. The message names the description and the culprit.
class FormDescriptionError : public std::runtime_error {
 public:
  explicit FormDescriptionError(const QString& message);
};

// Reads `description` into `form`, whose class is `form_class`; `source`
// names the description in error messages. The document is an object:
//   "class"       the form class's name,
//   "object"      the form's own name,
//   "properties"  Caption, Width and Height (the outer size), Left and Top,
//                 Position (poDefaultPosOnly or poDesigned), Color, Font
//                 (Name, Charset, Height < 0 in pixels, Color, Style),
//                 PixelsPerInch and TextHeight,
//   "components"  an array of objects with "class" (TEdit or TButton),
//                 "name", "properties" (Left, Top, Width, Height, TabOrder,
//                 AccessibleName, and Text for TEdit, Caption for TButton)
//                 and "events" (OnClick for TButton) naming handlers.
// When the form's font measures another text height than TextHeight, the
// controls' positions and sizes are scaled by the ratio.
//
// Throws FormDescriptionError; `form` is then unusable.
void ReadFormDescription(TForm& form, const FormClass& form_class,
                         const QByteArray& description, const QString& source);

// Reads the description that form_class.description names among the
// program's resources. Throws FormDescriptionError, also when there is no
// such resource.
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
