// SPDX-License-Identifier: MIT

// The page's elements behind the layer's forms and controls, and the one way
// the backend hears of what happens to them: a listener that calls C++ for
// each event of one type on one element, until it is destroyed.
#ifndef NEXTYEAR_FORMS_WEB_WIDGET_H_
#define NEXTYEAR_FORMS_WEB_WIDGET_H_

#include <emscripten/val.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/widgetset.h"

namespace forms {

using emscripten::val;

val Document();

// A new element of the page, not yet placed in it.
val CreateElement(const char* tag);

// Whether a keyboard event is part of an input method's composition, which
// belongs to the input method alone.
bool IsComposing(const val& event);

// A keydown event as the layer is told of a key. The Command key of a Mac
// counts as Ctrl, whose part it plays there.
KeyPress KeyPressOf(const val& event);

class Listener {
 public:
  using Handler = std::function<void(val event)>;

  // Listens for `type` events on `target` until destroyed.
  Listener(val target, std::string type, Handler handler);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // Runs the handler of the listener numbered `id`, if it still listens.
  static void Dispatch(int id, val event);

 private:
  val target_;
  std::string type_;
  Handler handler_;
  int id_;
  // What the page calls: the dispatcher with this listener's number bound.
  val function_;
};

// The listeners of one element or window, destroyed together with it.
class Listeners {
 public:
  void Add(val target, std::string type, Listener::Handler handler) {
    all_.push_back(std::make_unique<Listener>(
        std::move(target), std::move(type), std::move(handler)));
  }

 private:
  std::vector<std::unique_ptr<Listener>> all_;
};

// The element that is `peer`.
val Element(const ControlPeer& peer);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WEB_WIDGET_H_
