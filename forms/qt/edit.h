// SPDX-License-Identifier: MIT

// The widget of an edit box: its height follows its font, keyboard entry
// selects its text, Return goes to nobody, and no selection shows while the
// window is in the background. Placement and tab order are the form's.
#ifndef NEXTYEAR_FORMS_QT_EDIT_H_
#define NEXTYEAR_FORMS_QT_EDIT_H_

#include <QLineEdit>

#include "forms/edit.h"
#include "forms/qt/control.h"
#include "forms/widgetset.h"

namespace forms {

class EditWidget : public ControlWidget<QLineEdit, EditPeer> {
  Q_OBJECT

 public:
  explicit EditWidget(QWidget* parent);

  std::string Text() const override;
  void SetText(std::string_view text) override;

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitHeightToFont();
  void HideSelectionWhenInactive();
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_EDIT_H_
