// SPDX-License-Identifier: MIT

#include "forms/qt/accessible_role.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QString>
#include <QWidget>

namespace forms {
namespace {

// Maps class names to accessible roles for a factory that Qt calls when it needs an object's
// interface. The table is built on first use, so initialisers in other files can fill it before
// main.
QHash<QString, QAccessible::Role>& RolesByClass() {
  static QHash<QString, QAccessible::Role> roles;
  return roles;
}

QAccessibleInterface* InterfaceWithRole(const QString& class_name,
                                        QObject* object) {
  const auto found = RolesByClass().constFind(class_name);
  if (found == RolesByClass().constEnd() || !object ||
      !object->isWidgetType()) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), found.value());
}

}  // namespace

bool SetAccessibleRole(const QMetaObject& widget_class,
                       QAccessible::Role role) {
  // An empty table marks the first call, so the factory is installed only once.
  if (RolesByClass().isEmpty()) QAccessible::installFactory(InterfaceWithRole);
  RolesByClass().insert(QString::fromLatin1(widget_class.className()), role);
  return true;
}

}  // namespace forms
