// SPDX-License-Identifier: MIT

#include "forms/web/widget.h"

#include <emscripten/bind.h>

#include <map>

#include "forms/web/control.h"

namespace forms {

val Document() { return val::global("document"); }

val CreateElement(const char* tag) {
  return Document().call<val>("createElement", val(tag));
}

bool IsComposing(const val& event) {
  // Some browsers mark a key that goes to the input method only by its
  // name "Process" (and the legacy code 229).
  return event["isComposing"].as<bool>() ||
         event["key"].as<std::string>() == "Process";
}

KeyPress KeyPressOf(const val& event) {
  static const std::pair<const char*, Key> kKeys[] = {
      {"Tab", Key::Tab},          {"Enter", Key::Return},
      {" ", Key::Space},          {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down}};
  KeyPress key;
  const std::string name = event["key"].as<std::string>();
  for (const auto& [dom_name, reported] : kKeys) {
    if (name == dom_name) key.key = reported;
  }
  key.shift = event["shiftKey"].as<bool>();
  key.control = event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>();
  key.alt = event["altKey"].as<bool>();
  key.repeated = event["repeat"].as<bool>();
  return key;
}

namespace {

// The listeners by number. The page holds a number, never an address, so
// that nothing it calls late can reach a listener that is gone.
std::map<int, Listener*>& Registered() {
  static auto* const listeners = new std::map<int, Listener*>;
  return *listeners;
}
int next_id = 0;

}  // namespace

Listener::Listener(val target, std::string type, Handler handler)
    : target_(std::move(target)),
      type_(std::move(type)),
      handler_(std::move(handler)),
      id_(++next_id),
      function_(val::module_property("formsDispatch")
                    .call<val>("bind", val::null(), id_)) {
  Registered().emplace(id_, this);
  target_.call<void>("addEventListener", val(type_), function_);
}

Listener::~Listener() {
  target_.call<void>("removeEventListener", val(type_), function_);
  Registered().erase(id_);
}

void Listener::Dispatch(int id, val event) {
  const auto found = Registered().find(id);
  if (found != Registered().end()) found->second->handler_(std::move(event));
}

val Element(const ControlPeer& peer) {
  return dynamic_cast<const ControlElementBase&>(peer).Element();
}

}  // namespace forms

EMSCRIPTEN_BINDINGS(forms_web) {
  emscripten::function("formsDispatch", &forms::Listener::Dispatch);
}
