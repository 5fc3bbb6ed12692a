// SPDX-License-Identifier: MIT

// The widget of an edit box: its height follows its font, Up and Down move
// the caret as in a single-line box of other toolkits, and no selection
// shows while the window is in the background. Placement, the focus and
// what it selects are the layer's.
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
  EditWidget(ControlOwner& owner, QWidget* parent);

  std::string Text() const override;
  void SetText(std::string_view text) override;
  void SelectAll() override { selectAll(); }

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static QString PastedText();
  void FitHeightToFont();
  void HideSelectionWhenInactive();
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_EDIT_H_
