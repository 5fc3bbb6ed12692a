// SPDX-License-Identifier: MIT

// The seam between the layer and a toolkit: everything a backend provides,
// and nothing else of a backend is visible to the layer or to programs. A
// backend (one folder beside this file) implements the peers, which are the
// toolkit's windows and controls, and the free functions below. The layer's
// classes own their peers and tell them what to show; the peers call back
// into their owners for what the user does (a click, a close, a key that
// moves the focus).
#ifndef NEXTYEAR_FORMS_WIDGETSET_H_
#define NEXTYEAR_FORMS_WIDGETSET_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/geometry.h"

namespace forms {

class TButton;
class TEdit;
class TForm;

// The system colours a description may name.
enum class SystemColour { ButtonFace, ButtonText, Window, WindowText };

// The character set a font is designed for; a backend that lacks the face
// falls back to one of its faces for that script.
enum class Charset { Default, Ansi, ShiftJis };

struct Font {
  std::string face;
  Charset charset = Charset::Default;
  // The character height in pixels, internal leading excluded.
  int height = 0;
  SystemColour colour = SystemColour::WindowText;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
};

// Why a control receives the focus: by Tab or an arrow key, forwards or
// backwards, or because its window became active.
enum class FocusReason { Forward, Backward, Activation };

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;

  // The toolkit's own name for the control, for tests and tools.
  virtual void SetName(std::string_view name) = 0;
  // Places the control on its form's client area, in pixels.
  virtual void SetBounds(Rect bounds) = 0;
  virtual Rect Bounds() const = 0;
  // The name assistive technology announces.
  virtual void SetAccessibleName(std::string_view name) = 0;
  // Whether the control can take the keyboard focus now: enabled, shown and
  // of a kind that takes it.
  virtual bool CanFocus() const = 0;
};

class EditPeer : public ControlPeer {
 public:
  // The whole text, as UTF-8.
  virtual std::string Text() const = 0;
  // Replaces the whole text (UTF-8; invalid sequences become U+FFFD) and
  // shows it from its start: the caret at 0, nothing selected, the box
  // scrolled to its left end, however long the text.
  virtual void SetText(std::string_view text) = 0;
};

// A push button takes the focus from Tab and the left mouse button only:
// another mouse button neither focuses it nor frames it as the default one.
class ButtonPeer : public ControlPeer {
 public:
  virtual void SetCaption(std::string_view caption) = 0;
};

class FormPeer {
 public:
  virtual ~FormPeer() = default;

  virtual void SetName(std::string_view name) = 0;
  // Shows `caption` in the caption bar exactly as given: nothing is added
  // to it, and an empty one stays empty.
  virtual void SetCaption(std::string_view caption) = 0;
  // Places the window at `position` on the screen, frame included.
  virtual void Move(Point position) = 0;
  // The window's outer size, frame and caption bar included.
  virtual void SetOuterSize(Size size) = 0;
  virtual void SetColour(SystemColour colour) = 0;
  // Uses `font` for the window and every control on it.
  virtual void SetFont(const Font& font) = 0;
  // The height in pixels of a line of text in the window's font, as the
  // toolkit measures it.
  virtual int TextHeight() const = 0;
  // The controls in tab order; the client area grows to their extent. The
  // window has no minimum size of its own: it can shrink to its caption
  // bar, and where it falls short of the extent the client area shows a
  // scroll bar in that direction alone and scrolls.
  virtual void SetControls(const std::vector<ControlPeer*>& controls) = 0;
  // Gives `control` the focus and scrolls it into view.
  virtual void Focus(ControlPeer& control, FocusReason reason) = 0;
  // Shows the window as a launcher's show request asks (show_request.h).
  virtual void Show(int show_request) = 0;
};

namespace widgetset {

std::unique_ptr<FormPeer> CreateFormPeer(TForm& owner);
std::unique_ptr<EditPeer> CreateEditPeer(TEdit& owner, FormPeer& form);
std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton& owner, FormPeer& form);

// Starts the toolkit, unless something else in the process already has,
// with no command-line arguments. Call it once, before anything else here.
// Where there is no display to open a window on, or none of those named
// answers, says so on stderr in one plain line naming them and ends the
// process with status 1.
void StartToolkit();

// Tells the toolkit and the desktop the application's title (the window
// class, the task-bar entry, the desktop entry it matches) and gives every
// window the icon MAINICON.
void SetApplicationTitle(const std::string& title);

// Runs the event loop until EndEventLoop; returns the code given there.
int RunEventLoop();

// Ends every running event loop, modal ones included, once the event being
// handled is done.
void EndEventLoop(int exit_code);

// Stops the toolkit that StartToolkit started. Every peer must be gone.
void StopToolkit();

// For a process that is ending from inside the event loop: leaves the
// toolkit to the operating system, touching nothing of it.
void AbandonToolkit();

// Shows a modal message box over every window of the program, on the
// active window's screen, with `message` exactly as given (no markup) in a
// paragraph that runs left to right whatever its first letter, the caption
// `caption` as FormPeer::SetCaption shows one, the stop icon and one OK
// button. First releases a mouse capture; afterwards activates the
// previously active window again.
void ShowErrorBox(std::string_view caption, std::string_view message);

// The full path of the running executable, as UTF-8.
std::string ExecutablePath();

// The character that ends a directory in ExecutablePath().
char PathSeparator();

// `text` (UTF-8) lower-cased by the Unicode rules.
std::string LowerCase(std::string_view text);

// The show request the launcher passed to this process (show_request.h).
int LauncherShowRequest();

}  // namespace widgetset
}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIDGETSET_H_
