// SPDX-License-Identifier: MIT

// The seam between the layer and a toolkit: everything a backend provides,
// and nothing else of a backend is visible to the layer or to programs. A
// backend (one folder beside this file) implements the peers, which are the
// toolkit's windows and controls, and the free functions below. The layer's
// classes own their peers and tell them what to show and where the focus
// goes; the peers report to their owners what happened (a key, a mouse
// press, the focus gained or lost, a close), in the owner interfaces below,
// and the layer decides what it means. What the operating system provides,
// whatever the toolkit, is platform.h's.
#ifndef NEXTYEAR_FORMS_WIDGETSET_H_
#define NEXTYEAR_FORMS_WIDGETSET_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/geometry.h"

namespace forms {

// The system colours a description may name.
enum class SystemColour { ButtonFace, ButtonText, Window, WindowText };

// The character set a font is designed for.
enum class Charset { Default, Ansi, ShiftJis };

struct Font {
  std::string face;
  // Faces to use in its place, in order of preference, where the system
  // lacks `face` (for `charset`); the toolkit's own choice after them.
  std::vector<std::string> fallbacks;
  Charset charset = Charset::Default;
  // The character height in pixels, internal leading excluded.
  int height = 0;
  SystemColour colour = SystemColour::WindowText;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
};

// The keys whose meaning the layer decides; every other key is Other and
// is the toolkit's to handle (typing, the caret, shortcuts).
enum class Key { Other, Tab, Return, Space, Left, Right, Up, Down };

// A key press as a backend reports it. Keypad Enter is Return; Shift+Tab is
// Tab with `shift`, whatever the toolkit calls it.
struct KeyPress {
  Key key = Key::Other;
  bool shift = false;
  bool control = false;
  bool alt = false;
  // The key was already down: the keyboard's auto-repeat.
  bool repeated = false;
};

enum class MouseButton { Left, Middle, Right, Other };

// What becomes of a key press that the layer was told of.
enum class KeyUse {
  // The toolkit handles it as it would anywhere: typing, the caret, a
  // button's own press on Space.
  Toolkit,
  // The layer has used it: the toolkit does nothing with the press (no
  // click, no caret move, no focus move, no sound).
  Used,
  // Not the control's: only the window system's own shortcuts may act on it
  // (the window menu on Alt+Space, Alt+F4). Where the window system takes
  // its shortcuts before the program sees them, as X11 window managers do,
  // this is the same as Used.
  System,
};

// What a control's peer reports to the layer, as it happens.
class ControlOwner {
 public:
  // The control received the keyboard focus, by whatever means: the layer
  // remembers it as the control that has the focus.
  virtual void FocusGained() = 0;
  // The control lost the keyboard focus, to another control or because its
  // window became inactive.
  virtual void FocusLost() = 0;

 protected:
  ~ControlOwner() = default;
};

class ButtonOwner : public ControlOwner {
 public:
  // A mouse button went down over the button. Returns whether the button
  // takes the focus from it, which the peer then gives it as the toolkit
  // does on a click; otherwise the focus stays where it is.
  virtual bool MousePressed(MouseButton button) = 0;
  // The toolkit's own click: the left mouse button pressed and released over
  // the button, or Space pressed and released on it where the layer left
  // Space to the toolkit (KeyUse::Toolkit). Other keys never click by
  // themselves: the layer decides which do.
  virtual void Clicked() = 0;

 protected:
  ~ButtonOwner() = default;
};

// What a form's peer reports to the layer, as it happens.
class FormOwner {
 public:
  // A key pressed while the window is active, before the toolkit acts on it,
  // wherever the focus is. Returns what the toolkit may still do with it.
  virtual KeyUse KeyPressed(const KeyPress& key) = 0;
  // The window became the active one and is not minimised.
  virtual void Activated() = 0;
  // The window was closed by the user or the window manager.
  virtual void Closed() = 0;
  // The window moved to a screen of another resolution: the layer sets the
  // font again, which the peer makes for the new resolution, and places the
  // controls anew.
  virtual void ResolutionChanged() = 0;

 protected:
  ~FormOwner() = default;
};

// What Create*Peer throws where the system refuses to make the window or
// the control: the layer tells the user so, in the program's words.
struct PeerNotCreated {
  enum class Peer { Form, Control };
  Peer peer = Peer::Form;
  // The system's error code; 0 where it gave none.
  unsigned long system_error = 0;
};

// What the toolkit reports of the application as a whole.
class ApplicationOwner {
 public:
  // The user's session is ending (logging off, shutting down): the layer
  // ends the event loop once the event being handled is done.
  virtual void SessionEnded() = 0;

 protected:
  ~ApplicationOwner() = default;
};

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;

  // The toolkit's name for the control (the widget's object name, the
  // window's name property), which tests and tools find it by.
  virtual void SetName(std::string_view name) = 0;
  // Places the control on its form's client area, in pixels, unscrolled.
  virtual void SetBounds(Rect bounds) = 0;
  // The place last set, with the size the control took (an edit box fits
  // its height to its font).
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
  // Selects the whole text, the caret at its end.
  virtual void SelectAll() = 0;
};

// A push button: never a window's default button, and with no mnemonic.
class ButtonPeer : public ControlPeer {
 public:
  // Shows `caption` exactly as given.
  virtual void SetCaption(std::string_view caption) = 0;
  // Draws the button with the system's default-button frame, or plain.
  virtual void ShowDefaultFrame(bool shown) = 0;
};

class FormPeer {
 public:
  virtual ~FormPeer() = default;

  // The toolkit's name for the window (the widget's object name, a window
  // property on Win32), which tests and tools find it by.
  virtual void SetName(std::string_view name) = 0;
  // Shows `caption` in the caption bar exactly as given: nothing is added
  // to it, and an empty one stays empty.
  virtual void SetCaption(std::string_view caption) = 0;
  // Places the window at `position` on the screen, frame included.
  virtual void Move(Point position) = 0;
  // The window's outer size, frame and caption bar included.
  virtual void SetOuterSize(Size size) = 0;
  virtual void SetColour(SystemColour colour) = 0;
  // Uses `font` for the window and every control on it, its height scaled
  // from 96 pixels per inch to the screen's where the toolkit does not
  // scale by itself.
  virtual void SetFont(const Font& font) = 0;
  // The character height in pixels of the window's font as the toolkit made
  // it, internal leading excluded: what Font::height asked for, at the
  // screen's resolution. At least 1.
  virtual int TextHeight() const = 0;
  // The controls in tab order; the client area grows to their extent. The
  // window has no minimum size of its own: it can shrink to its caption
  // bar, and where it falls short of the extent the client area shows a
  // scroll bar in that direction alone and scrolls.
  virtual void SetControls(const std::vector<ControlPeer*>& controls) = 0;
  // Gives `control` the keyboard focus and scrolls it into view; selects
  // nothing.
  virtual void Focus(ControlPeer& control) = 0;
  // Shows the window as a launcher's show request asks (show_request.h).
  virtual void Show(int show_request) = 0;
};

namespace widgetset {

// The peers, each reporting to its owner; a control's peer lies on `form`.
// Each throws PeerNotCreated where the system refuses to make it.
std::unique_ptr<FormPeer> CreateFormPeer(FormOwner& owner);
std::unique_ptr<EditPeer> CreateEditPeer(ControlOwner& owner, FormPeer& form);
std::unique_ptr<ButtonPeer> CreateButtonPeer(ButtonOwner& owner,
                                             FormPeer& form);

// Starts the toolkit, unless something else in the process already has,
// with no command-line arguments, reporting to `owner`. Call it once,
// before anything else here. Where there is no display to open a window on,
// or none of those named answers, says so on stderr in one plain line
// naming them, shows `no_display_message` (UTF-8) in a message box where the
// system can still show one, and ends the process with status 1.
void StartToolkit(ApplicationOwner& owner, std::string_view no_display_message);

// Tells the toolkit and the desktop the application's title (the window
// class, the task-bar entry, the desktop entry it matches) and gives every
// window the icon MAINICON.
void SetApplicationTitle(const std::string& title);

// Runs the event loop until EndEventLoop; returns the code given there.
// Where the loop is not the program's but its host's, as a browser's is,
// which goes on running the page after main returns, returns nullopt at
// once instead, with every window still shown.
std::optional<int> RunEventLoop();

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

}  // namespace widgetset
}  // namespace forms

#endif  // NEXTYEAR_FORMS_WIDGETSET_H_
