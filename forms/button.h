// A push button that raises OnClick on a click, on Space, and on Return or
// keypad Enter without Shift, Ctrl or Alt, the same on every desktop. It is
// never a window's default button, and the arrow keys move the focus on
// through its form's tab order.
#ifndef NEXTYEAR_FORMS_BUTTON_H_
#define NEXTYEAR_FORMS_BUTTON_H_

#include <QPushButton>

#include "forms/notify_event.h"

class QKeyEvent;
class QStyleOptionButton;

namespace forms {

class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent);

  TNotifyEvent OnClick;

  // Runs OnClick once, with this button as Sender. Whatever the handler
  // throws stops here and goes to Application's error display.
  void Click() noexcept;

 protected:
  void initStyleOption(QStyleOptionButton* option) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_BUTTON_H_
