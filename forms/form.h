// SPDX-License-Identifier: MIT

// A top-level window that owns controls at fixed positions and decides
// where the keyboard focus goes: round its tab cycle by the keyboard rules
// (keyboard.h), to the first control when it is first activated and back
// to the one that had it afterwards. Its peer draws it, keeps its outer
// size and scrolls its client area; what the controls are and do is left to
// the form description and the program.
#ifndef NEXTYEAR_FORMS_FORM_H_
#define NEXTYEAR_FORMS_FORM_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/geometry.h"
#include "forms/object.h"
#include "forms/widgetset.h"

namespace forms {

class TForm : public TObject, public FormOwner {
 public:
  TForm();
  ~TForm() override;

  void SetName(std::string_view name) override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  // The window's outer size, frame and caption bar included. Where the
  // window manager's frame is not known, the client area takes all of it.
  Size OuterSize() const { return outer_size_; }
  void SetOuterSize(Size size);

  // The font of the window and its controls, kept for a change of
  // resolution.
  void SetFont(const Font& font);

  // Takes ownership of `control`, which must belong to this form. Returns
  // it, for the caller to go on setting it up.
  template <class Control>
  Control& Adopt(std::unique_ptr<Control> control) {
    Control& adopted = *control;
    owned_.push_back(std::move(control));
    return adopted;
  }

  // The controls, ordered by their TabOrder (equal ones as adopted), and
  // the client area grown to their extent.
  void ArrangeTabOrder();
  const std::vector<TControl*>& Controls() const { return controls_; }

  // The control after `current` in tab order, or before it, round the
  // cycle, skipping controls that cannot take the focus now. With `current`
  // not a control of this form, the first (or last) that can. Null when no
  // other control can take the focus.
  TControl* NextFocusable(const TControl* current, bool forward) const;

  // Moves the focus from `current` to NextFocusable(current, forward), as
  // the keyboard does: an edit box it enters selects its whole text.
  void SelectNext(const TControl* current, bool forward);

  // The control that has the focus, or had it last while the window was
  // active; null before any had it.
  TControl* FocusedControl() const { return focused_; }

  // Shows the window as a launcher's show request asks.
  void Show(int show_request) { peer_->Show(show_request); }

  FormPeer& Peer() const { return *peer_; }

  // What the peer reports (widgetset.h). Closing the main form ends the
  // program.
  KeyUse KeyPressed(const KeyPress& key) override;
  void Activated() override;
  void Closed() override;
  void ResolutionChanged() override;

  // What the controls report of themselves.
  void ControlFocused(TControl& control) { focused_ = &control; }

 private:
  // Declared first, so that it outlives the controls, whose peers it holds.
  std::unique_ptr<FormPeer> peer_;
  std::vector<std::unique_ptr<TControl>> owned_;
  std::vector<TControl*> controls_;
  TControl* focused_ = nullptr;
  std::string caption_;
  Size outer_size_;
  std::optional<Font> font_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_FORM_H_
