// SPDX-License-Identifier: MIT

#include "forms/tests/fake_widgetset.h"

#include "forms/form.h"

namespace forms::fake {
namespace {

class FakeForm : public FormPeer {
 public:
  FormState state;
  int measured_text_height = text_height;

  void SetName(std::string_view name) override { state.name = name; }
  void SetCaption(std::string_view caption) override {
    state.caption = caption;
  }
  void Move(Point position) override { state.position = position; }
  void SetOuterSize(Size size) override { state.outer_size = size; }
  void SetColour(SystemColour colour) override { state.colour = colour; }
  void SetFont(const Font& font) override { state.font = font; }
  int TextHeight() const override { return measured_text_height; }
  void SetControls(const std::vector<ControlPeer*>& controls) override {
    state.controls = controls;
  }
  void Focus(ControlPeer& control, FocusReason reason) override {
    state.focused = &control;
    state.focus_reason = reason;
  }
  void Show(int show_request) override { state.shown_with = show_request; }
};

class FakeEdit : public FakeControl<EditPeer> {
 public:
  std::string Text() const override { return state.text; }
  void SetText(std::string_view text) override {
    state.text = text;
    ++state.replacements;
  }
};

class FakeButton : public FakeControl<ButtonPeer> {
 public:
  void SetCaption(std::string_view caption) override { state.text = caption; }
};

}  // namespace

int text_height = 12;
std::vector<ShownBox> shown_boxes;
std::string executable_path = "/usr/bin/Nextyear";

FormState& StateOf(const TForm& form) {
  return dynamic_cast<FakeForm&>(form.Peer()).state;
}

ControlState& StateOf(const ControlPeer& control) {
  return const_cast<HasState&>(dynamic_cast<const HasState&>(control)).state;
}

}  // namespace forms::fake

namespace forms::widgetset {

std::unique_ptr<FormPeer> CreateFormPeer(TForm&) {
  return std::make_unique<fake::FakeForm>();
}
std::unique_ptr<EditPeer> CreateEditPeer(TEdit&, FormPeer&) {
  return std::make_unique<fake::FakeEdit>();
}
std::unique_ptr<ButtonPeer> CreateButtonPeer(TButton&, FormPeer&) {
  return std::make_unique<fake::FakeButton>();
}

void StartToolkit() {}
void SetApplicationTitle(const std::string&) {}
int RunEventLoop() { return 0; }
void EndEventLoop(int) {}
void StopToolkit() {}
void AbandonToolkit() {}

void ShowErrorBox(std::string_view caption, std::string_view message) {
  fake::shown_boxes.push_back({std::string(caption), std::string(message)});
}

}  // namespace forms::widgetset
