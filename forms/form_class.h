// What a form class makes known to its form description by name: the fields
// that components fill and the handlers that events name. A form class
// publishes itself through a static Published() that lists both.
#ifndef NEXTYEAR_FORMS_FORM_CLASS_H_
#define NEXTYEAR_FORMS_FORM_CLASS_H_

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "forms/form.h"
#include "forms/notify_event.h"

namespace forms {

struct PublishedField {
  QString name;
  // Stores `component` in the field; false when it is not of the field's
  // class.
  std::function<bool(TForm& form, QWidget* component)> fill;
  std::function<bool(const TForm& form)> is_filled;
};

struct PublishedHandler {
  QString name;
  std::function<void(TForm& form, TObject* sender)> call;
};

struct FormClass {
  QString name;
  // The Qt resource that holds the form's description.
  QString description;
  std::vector<PublishedField> fields;
  std::vector<PublishedHandler> handlers;
};

template <class Form, class Component>
PublishedField Field(const char* name, Component* Form::*field) {
  return {QString::fromUtf8(name),
          [field](TForm& form, QWidget* component) {
            auto* typed = dynamic_cast<Component*>(component);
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
  return {QString::fromUtf8(name), [handler](TForm& form, TObject* sender) {
            (static_cast<Form&>(form).*handler)(sender);
          }};
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_FORM_CLASS_H_
