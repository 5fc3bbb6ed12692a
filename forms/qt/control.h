// SPDX-License-Identifier: MIT

// What the widgets of every kind of control do alike: their name, their
// place on the client area, their accessible name, whether they can take
// the focus, and reporting keys and the focus to the layer. `Widget` is the
// Qt widget class, `Peer` the seam's peer class.
#ifndef NEXTYEAR_FORMS_QT_CONTROL_H_
#define NEXTYEAR_FORMS_QT_CONTROL_H_

#include <QEvent>
#include <QWidget>
#include <string_view>

#include "forms/geometry.h"
#include "forms/qt/widget.h"
#include "forms/widgetset.h"

namespace forms {

template <class Widget, class Peer>
class ControlWidget : public Widget, public Peer {
 public:
  ControlWidget(ControlOwner& owner, QWidget* parent)
      : Widget(parent), owner_(owner) {}

  void SetName(std::string_view name) override {
    this->setObjectName(FromUtf8(name));
  }

  void SetBounds(Rect bounds) override {
    this->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
  }

  Rect Bounds() const override {
    const QRect geometry = this->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
  }

  void SetAccessibleName(std::string_view name) override {
    this->setAccessibleName(FromUtf8(name));
  }

  // Enabled, shown within its window, and taking the focus from Tab.
  bool CanFocus() const override {
    return this->isEnabled() && this->isVisibleTo(this->window()) &&
           (this->focusPolicy() & Qt::TabFocus);
  }

 protected:
  // Keys go to the layer before the widget sees them; the focus is
  // reported once the widget has taken it in or given it up.
  bool event(QEvent* event) override {
    if (ReportKeyPress(*this, *event)) return true;
    const bool handled = Widget::event(event);
    if (event->type() == QEvent::FocusIn) owner_.FocusGained();
    if (event->type() == QEvent::FocusOut) owner_.FocusLost();
    return handled;
  }

 private:
  ControlOwner& owner_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_CONTROL_H_
