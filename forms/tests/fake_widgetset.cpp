// SPDX-License-Identifier: MIT

#include "forms/tests/fake_widgetset.h"

#include <algorithm>

#include "forms/form.h"

namespace forms::fake {
namespace {

// What every fake control keeps, whatever its kind.
struct FakeControlBase {
  explicit FakeControlBase(ControlOwner& owner) : owner(owner) {}
  virtual ~FakeControlBase() = default;
  ControlOwner& owner;
  ControlState state;
};

// Joins a peer interface to the common state, so that edit boxes and buttons share one
// implementation of the calls they have in common.
template <class Peer>
class FakeControl : public Peer, public FakeControlBase {
 public:
  using FakeControlBase::FakeControlBase;
  void SetName(std::string_view name) override { state.name = name; }
  void SetBounds(Rect bounds) override { state.bounds = bounds; }
  Rect Bounds() const override { return state.bounds; }
  void SetAccessibleName(std::string_view name) override {
    state.accessible_name = name;
  }
  bool CanFocus() const override { return state.can_focus; }
};

// Scrolls the box as little as brings its caret into view.
void ShowCaret(ControlState& state) {
  // With 24 bytes shown from 0, a caret at 30 moves first_shown to 6, and a caret at 3 then moves
  // it back to 3. A caret exactly 24 bytes past first_shown still counts as in view.
  const std::size_t caret = state.selection_end;
  if (caret < state.first_shown) state.first_shown = caret;
  if (caret > state.first_shown + kShownBytes) {
    state.first_shown = caret - kShownBytes;
  }
}

// ControlPeer and FakeControlBase are unrelated types that meet in FakeControl, so this needs a
// dynamic_cast, which throws std::bad_cast for a foreign peer. Constness is dropped because tests
// write to the state through StateOf.
FakeControlBase& Base(const ControlPeer& control) {
  return const_cast<FakeControlBase&>(
      dynamic_cast<const FakeControlBase&>(control));
}

class FakeForm : public FormPeer {
 public:
  explicit FakeForm(FormOwner& owner) : owner(owner) {}

  FormOwner& owner;
  FormState state;
  // A copy of the global, taken at creation and again in SetFont, so a test that changes
  // text_height does not affect an existing form until its font is set.
  int measured_text_height = text_height;
  bool active = false;

  void SetName(std::string_view name) override { state.name = name; }
  void SetCaption(std::string_view caption) override {
    state.caption = caption;
  }
  void Move(Point position) override { state.position = position; }
  void SetOuterSize(Size size) override { state.outer_size = size; }
  void SetColour(SystemColour colour) override { state.colour = colour; }
  void SetFont(const Font& font) override {
    state.font = font;
    measured_text_height = text_height;
  }
  int TextHeight() const override { return measured_text_height; }
  void SetControls(const std::vector<ControlPeer*>& controls) override {
    state.controls = controls;
  }
  void Focus(ControlPeer& control) override {
    // Focusing the same control again sends no notifications.
    if (state.focused == &control) return;
    if (state.focused) Base(*state.focused).owner.FocusLost();
    state.focused = &control;
    // In an inactive form the control is only remembered; Activate sends its FocusGained later.
    if (active) Base(control).owner.FocusGained();
  }
  void Show(int show_request) override { state.shown_with = show_request; }
};

class FakeEdit : public FakeControl<EditPeer> {
 public:
  using FakeControl::FakeControl;
  std::string Text() const override { return state.text; }
  void SetText(std::string_view text) override {
    state.text = text;
    // The old offsets may lie past the end of the new text, so the selection goes back to 0, and
    // ShowCaret then scrolls back to the start.
    state.selection_start = state.selection_end = 0;
    ShowCaret(state);
    ++state.replacements;
  }
  void SelectAll() override {
    state.selection_start = 0;
    // The caret ends up behind the last byte, so selecting a text of 30 bytes scrolls the box to
    // byte 6.
    state.selection_end = state.text.size();
    ShowCaret(state);
  }
};

class FakeButton : public FakeControl<ButtonPeer> {
 public:
  explicit FakeButton(ButtonOwner& owner)
      : FakeControl(owner), button_owner(owner) {}
  // The same object as `owner`, kept under its fuller type because FakeControlBase knows it only
  // as a ControlOwner.
  ButtonOwner& button_owner;
  void SetCaption(std::string_view caption) override { state.text = caption; }
  void ShowDefaultFrame(bool shown) override { state.default_frame = shown; }
};

FakeForm& FormOf(const TForm& form) {
  return dynamic_cast<FakeForm&>(form.Peer());
}

// Null both when nothing has the focus and when a button has it, since dynamic_cast of a null
// pointer gives null.
FakeEdit* FocusedEdit(const TForm& form) {
  return dynamic_cast<FakeEdit*>(FormOf(form).state.focused);
}

}  // namespace

int text_height = 12;
std::optional<int> event_loop_result = 0;
std::vector<ShownBox> shown_boxes;
std::string no_display_message;
std::string executable_path = "/usr/bin/Nextyear";

FormState& StateOf(const TForm& form) { return FormOf(form).state; }

ControlState& StateOf(const ControlPeer& control) {
  return Base(control).state;
}

void PressKey(TForm& form, const KeyPress& key, std::string_view name) {
  // A key the layer has used must not act a second time as a toolkit default.
  if (FormOf(form).owner.KeyPressed(key) != KeyUse::Toolkit) return;
  // A push button's own press on Space, pressed and released at once.
  if (auto* button = dynamic_cast<FakeButton*>(FormOf(form).state.focused)) {
    if (key.key == Key::Space && !key.repeated) button->button_owner.Clicked();
    return;
  }
  FakeEdit* edit = FocusedEdit(form);
  if (!edit) return;
  ControlState& state = edit->state;
  const bool moves = key.key == Key::Left || key.key == Key::Right ||
                     key.key == Key::Up || key.key == Key::Down;
  // Collapses the selection onto the caret, which itself stays where it is.
  if (moves) state.selection_start = state.selection_end;
  if (name == "Home" || name == "End") {
    state.selection_start = state.selection_end =
        name == "Home" ? 0 : state.text.size();
    ShowCaret(state);
  }
  if (name == "BackSpace") {
    // With nothing selected, the selection grows backwards by one and Type replaces it with
    // nothing: "ab" with the caret at 2 becomes "a" with the caret at 1. At 0 nothing changes.
    if (state.selection_start == state.selection_end &&
        state.selection_end > 0) {
      --state.selection_start;
    }
    Type(form, "");
  }
}

void Type(TForm& form, std::string_view text) {
  FakeEdit* edit = FocusedEdit(form);
  if (!edit) return;
  ControlState& state = edit->state;
  // Tests can set the selection through StateOf with either end first. For "hello" with start 4
  // and end 1, typing "a" replaces bytes 1 to 3, giving "hao" with the caret at 2.
  const std::size_t start =
      std::min(state.selection_start, state.selection_end);
  const std::size_t end = std::max(state.selection_start, state.selection_end);
  state.text.replace(start, end - start, text);
  state.selection_start = state.selection_end = start + text.size();
  ShowCaret(state);
}

void Click(TForm& form, const TControl& control) {
  FakeForm& peer = FormOf(form);
  if (auto* button = dynamic_cast<FakeButton*>(&control.Peer())) {
    // The owner's answer decides whether the press moves the focus, and any focus notifications
    // come before the click; the click follows either way.
    if (button->button_owner.MousePressed(MouseButton::Left)) {
      peer.Focus(*button);
    }
    button->button_owner.Clicked();
    return;
  }
  peer.Focus(control.Peer());
  ControlState& state = StateOf(control.Peer());
  // Set after the focus has moved, so that it replaces any selection the owner made on
  // FocusGained.
  state.selection_start = state.selection_end = state.text.size();
  ShowCaret(state);
}

void PressMouse(TForm& form, const TControl& control, MouseButton button) {
  // The cast to a reference throws std::bad_cast when the control is not a button.
  auto& peer = dynamic_cast<FakeButton&>(control.Peer());
  if (peer.button_owner.MousePressed(button)) FormOf(form).Focus(peer);
}

void Activate(TForm& form) {
  FakeForm& peer = FormOf(form);
  // Set before the owner is told, so that a Focus call made from Activated() gives the new control
  // its FocusGained at once.
  peer.active = true;
  if (peer.state.focused) Base(*peer.state.focused).owner.FocusGained();
  peer.owner.Activated();
}

void Deactivate(TForm& form) {
  FakeForm& peer = FormOf(form);
  // `focused` is kept, so the next Activate gives the focus back to the same control.
  peer.active = false;
  if (peer.state.focused) Base(*peer.state.focused).owner.FocusLost();
}

}  // namespace forms::fake

namespace forms::widgetset {

// The fake peers hold their owners by reference, so an owner must outlive its peer.
std::unique_ptr<FormPeer> CreateFormPeer(FormOwner& owner) {
  return std::make_unique<fake::FakeForm>(owner);
}
std::unique_ptr<EditPeer> CreateEditPeer(ControlOwner& owner, FormPeer&) {
  return std::make_unique<fake::FakeEdit>(owner);
}
std::unique_ptr<ButtonPeer> CreateButtonPeer(ButtonOwner& owner, FormPeer&) {
  return std::make_unique<fake::FakeButton>(owner);
}

void StartToolkit(ApplicationOwner&, std::string_view no_display_message) {
  fake::no_display_message = no_display_message;
}
void SetApplicationTitle(const std::string&) {}
// Returns at once without delivering anything; input comes from the tests' own calls, such as
// PressKey and Click.
std::optional<int> RunEventLoop() { return fake::event_loop_result; }
void EndEventLoop(int) {}
void StopToolkit() {}
void AbandonToolkit() {}

void ShowErrorBox(std::string_view caption, std::string_view message) {
  // Copies both texts, since the views need not stay valid after the call.
  fake::shown_boxes.push_back({std::string(caption), std::string(message)});
}

}  // namespace forms::widgetset
