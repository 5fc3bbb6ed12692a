// SPDX-License-Identifier: MIT

// The window of a form: a top-level widget whose client area scrolls when
// the window is smaller than the controls' extent, and which keeps its outer
// size, frame included. It reports keys, activation and closing to the
// layer, which decides the tab cycle and where the focus goes.
#ifndef NEXTYEAR_FORMS_QT_FORM_H_
#define NEXTYEAR_FORMS_QT_FORM_H_

#include <QSize>
#include <QWidget>
#include <vector>

#include "forms/form.h"
#include "forms/widgetset.h"

class QScrollArea;

namespace forms {

class FormWidget : public QWidget, public FormPeer {
  Q_OBJECT

 public:
  explicit FormWidget(FormOwner& owner);

  FormOwner& Owner() const { return owner_; }
  ~FormWidget() override;

  // The widget that the controls are placed on.
  QWidget* Client() const { return client_; }

  void SetName(std::string_view name) override;
  void SetCaption(std::string_view caption) override;
  void Move(Point position) override;
  void SetOuterSize(Size size) override;
  void SetColour(SystemColour colour) override;
  void SetFont(const Font& font) override;
  int TextHeight() const override;
  void SetControls(const std::vector<ControlPeer*>& controls) override;
  void Focus(ControlPeer& control) override;
  void Show(int show_request) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void FitClientToControls();
  void FitToFrame();

  FormOwner& owner_;
  QScrollArea* scroll_area_;
  QWidget* client_;
  QSize outer_size_;
  bool fitted_to_frame_ = false;
  std::vector<QWidget*> controls_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_FORM_H_
