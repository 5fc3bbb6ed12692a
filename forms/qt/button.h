// SPDX-License-Identifier: MIT

// The widget of a push button: a click, Space, and Return or keypad Enter
// without Shift, Ctrl or Alt each click it once, the same on every desktop;
// it is never a window's default button, is framed as one while it has the
// focus, takes the focus from Tab and the left mouse button only, and the
// arrow keys move the focus on through its form's tab order.
#ifndef NEXTYEAR_FORMS_QT_BUTTON_H_
#define NEXTYEAR_FORMS_QT_BUTTON_H_

#include <QPushButton>

#include "forms/button.h"
#include "forms/qt/control.h"
#include "forms/widgetset.h"

class QKeyEvent;
class QMouseEvent;
class QStyleOptionButton;

namespace forms {

class ButtonWidget : public ControlWidget<QPushButton, ButtonPeer> {
  Q_OBJECT

 public:
  ButtonWidget(TButton& owner, QWidget* parent);

  void SetCaption(std::string_view caption) override;

 protected:
  void initStyleOption(QStyleOptionButton* option) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  TButton& owner_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_BUTTON_H_
