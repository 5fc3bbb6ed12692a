// SPDX-License-Identifier: MIT

// The widget of a push button: it reports mouse presses and clicks to the
// layer, takes the focus from a mouse press only when the layer says so,
// draws the default-button frame when told, and is never a window's
// default button. Which keys activate it is the layer's.
#ifndef NEXTYEAR_FORMS_QT_BUTTON_H_
#define NEXTYEAR_FORMS_QT_BUTTON_H_

#include <QPushButton>

#include "forms/qt/control.h"
#include "forms/widgetset.h"

class QMouseEvent;
class QStyleOptionButton;

namespace forms {

class ButtonWidget : public ControlWidget<QPushButton, ButtonPeer> {
  Q_OBJECT

 public:
  ButtonWidget(ButtonOwner& owner, QWidget* parent);

  void SetCaption(std::string_view caption) override;
  void ShowDefaultFrame(bool shown) override;

 protected:
  void initStyleOption(QStyleOptionButton* option) const override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ButtonOwner& owner_;
  bool default_frame_ = false;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_BUTTON_H_
