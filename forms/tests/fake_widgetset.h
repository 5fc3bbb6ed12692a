// SPDX-License-Identifier: MIT

// A backend without a toolkit for the layer's own tests: its peers remember
// what they were told, and the tests read it back, set what the toolkit
// would report (a font's text height, whether a control can take the focus,
// the executable's path), and deliver input as a toolkit does: to the
// layer first, and what the layer leaves to a plain text box's defaults.
#ifndef NEXTYEAR_FORMS_TESTS_FAKE_WIDGETSET_H_
#define NEXTYEAR_FORMS_TESTS_FAKE_WIDGETSET_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/widgetset.h"

namespace forms {
class TControl;
class TForm;
}  // namespace forms

namespace forms::fake {

struct ControlState {
  std::string name;
  Rect bounds;
  std::string accessible_name;
  bool can_focus = true;
  std::string text;
  // How often an edit box's text was replaced.
  int replacements = 0;
  // An edit box's selection, in bytes: nothing selected when they are
  // equal, the caret at `selection_end`.
  std::size_t selection_start = 0;
  std::size_t selection_end = 0;
  // The first byte an edit box shows. It shows kShownBytes bytes of its
  // text and, as a toolkit's box does, scrolls only as far as keeps the
  // caret in view.
  std::size_t first_shown = 0;
  bool default_frame = false;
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
  std::optional<int> shown_with;
};

// How much of its text a fake edit box shows at once.
inline constexpr std::size_t kShownBytes = 24;

// What the next form's font measures, in pixels, and what every form's font
// measures after a change of resolution.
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

// What StartToolkit was told to show where there is no display.
extern std::string no_display_message;

// What ExecutablePath reports.
extern std::string executable_path;

// The state of the peer of `form`, or of a control's peer.
FormState& StateOf(const TForm& form);
ControlState& StateOf(const ControlPeer& control);

// Input as the user gives it, delivered as a toolkit delivers it.
// A key pressed in `form`, `name` as xdotool names it: the layer first; a
// key it leaves to the toolkit goes to the focused box, where an arrow
// collapses the selection, Home and End move the caret to the start and the
// end, and BackSpace deletes the selection (or the character before the
// caret).
void PressKey(TForm& form, const KeyPress& key, std::string_view name = {});
// Text typed into the focused edit box, replacing its selection.
void Type(TForm& form, std::string_view text);
// The left mouse button pressed and released over `control`: a box takes
// the focus and its caret goes to the end, unselected; a button is clicked.
void Click(TForm& form, const TControl& control);
// Another mouse button pressed over the button `control`.
void PressMouse(TForm& form, const TControl& control, MouseButton button);
// The window becomes active, or inactive.
void Activate(TForm& form);
void Deactivate(TForm& form);

}  // namespace forms::fake

#endif  // NEXTYEAR_FORMS_TESTS_FAKE_WIDGETSET_H_
