// SPDX-License-Identifier: MIT

// Gives the widgets of a class the accessible role that they play, where
// Qt's own choice for their base class would mislead assistive technology.
#ifndef NEXTYEAR_FORMS_QT_ACCESSIBLE_ROLE_H_
#define NEXTYEAR_FORMS_QT_ACCESSIBLE_ROLE_H_

#include <QAccessible>
#include <QMetaObject>

namespace forms {

// From now on widgets of class `widget_class` (and of classes derived from
// it) reach assistive technology with `role`. Qt keeps the first interface it
// makes for an object, and it may make it while the object is being built,
// so call this before the first such widget exists. Returns true, so that it
// can initialise a namespace-scope constant.
bool SetAccessibleRole(const QMetaObject& widget_class, QAccessible::Role role);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_ACCESSIBLE_ROLE_H_
