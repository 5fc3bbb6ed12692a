// SPDX-License-Identifier: MIT

// A backend without a toolkit for the layer's own tests: its peers remember
// what they were told, and the tests read it back or set what the toolkit
// would report (a font's text height, whether a control can take the
// focus, the executable's path).
#ifndef NEXTYEAR_FORMS_TESTS_FAKE_WIDGETSET_H_
#define NEXTYEAR_FORMS_TESTS_FAKE_WIDGETSET_H_

#include <optional>
#include <string>
#include <vector>

#include "forms/widgetset.h"

namespace forms::fake {

struct ControlState {
  std::string name;
  Rect bounds;
  std::string accessible_name;
  bool can_focus = true;
  std::string text;
  // How often an edit box's text was replaced.
  int replacements = 0;
};

// Where a fake control keeps its state, whatever its kind.
struct HasState {
  virtual ~HasState() = default;
  ControlState state;
};

template <class Peer>
class FakeControl : public Peer, public HasState {
 public:
  void SetName(std::string_view name) override { this->state.name = name; }
  void SetBounds(Rect bounds) override { this->state.bounds = bounds; }
  Rect Bounds() const override { return this->state.bounds; }
  void SetAccessibleName(std::string_view name) override {
    this->state.accessible_name = name;
  }
  bool CanFocus() const override { return this->state.can_focus; }
};

struct FormState {
  std::string name;
  std::string caption;
  std::optional<Point> position;
  Size outer_size;
  std::optional<SystemColour> colour;
  std::optional<Font> font;
  std::vector<ControlPeer*> controls;
  ControlPeer* focused = nullptr;
  std::optional<FocusReason> focus_reason;
  std::optional<int> shown_with;
};

// What the next form's font measures, in pixels.
extern int text_height;

// What RunEventLoop returns: nullopt stands for an event loop that is the
// host's and goes on after it returns, as a browser's does.
extern std::optional<int> event_loop_result;

// The error boxes shown so far, as caption and message.
struct ShownBox {
  std::string caption;
  std::string message;
};
extern std::vector<ShownBox> shown_boxes;

// What ExecutablePath reports.
extern std::string executable_path;

// The state of the peer of `form`, or of a control's peer.
FormState& StateOf(const TForm& form);
ControlState& StateOf(const ControlPeer& control);

}  // namespace forms::fake

#endif  // NEXTYEAR_FORMS_TESTS_FAKE_WIDGETSET_H_
