// A top-level window that holds controls at fixed positions on a client area
// that scrolls when the window is smaller than the controls' extent. It keeps
// its outer size, frame included, and moves the focus through its controls'
// tab order. What the controls are and what they do is left to the form
// description and the program.
#ifndef NEXTYEAR_FORMS_FORM_H_
#define NEXTYEAR_FORMS_FORM_H_

#include <QSize>
#include <QWidget>
#include <vector>

class QScrollArea;

namespace forms {

class TForm : public QWidget {
  Q_OBJECT

 public:
  TForm();
  ~TForm() override;

  // The widget that the controls are placed on.
  QWidget* Client() const { return client_; }

  // The window's outer size, frame and caption bar included. Until the
  // window manager's frame is known, and where there is none, the client
  // area takes the whole size.
  void SetOuterSize(QSize size);
  QSize OuterSize() const { return outer_size_; }

  // `controls` in tab order. The client area grows to their extent.
  void SetControls(std::vector<QWidget*> controls);
  const std::vector<QWidget*>& Controls() const { return controls_; }

  // Moves the focus from `current` to the next control in tab order, or the
  // previous one, round the cycle, skipping controls that cannot take it.
  void SelectNext(QWidget* current, bool forward);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QWidget* NextFocusable(QWidget* current, bool forward) const;
  void FitClientToControls();
  void FitToFrame();

  QScrollArea* scroll_area_;
  QWidget* client_;
  QSize outer_size_;
  bool fitted_to_frame_ = false;
  std::vector<QWidget*> controls_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_FORM_H_
