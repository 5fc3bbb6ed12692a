// SPDX-License-Identifier: MIT

// The widget of an edit box: its height follows its font, Up and Down move
// the caret as in a single-line box of other toolkits, pasted and typed text
// arrives as it was, and no selection shows while the window is in the
// background. Placement, the focus and what it selects are the layer's.
#ifndef NEXTYEAR_FORMS_QT_EDIT_H_
#define NEXTYEAR_FORMS_QT_EDIT_H_

#include <QClipboard>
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
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  static QString PastedText(QClipboard::Mode mode);
  void Paste(QClipboard::Mode mode);
  void PressAs(QKeyEvent& event, int key, const QString& text);
  void FitHeightToFont();
  void HideSelectionWhenInactive();
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_EDIT_H_
