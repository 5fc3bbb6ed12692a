// SPDX-License-Identifier: MIT

// What the elements of every kind of control do alike: their name, their
// place on the form, their accessible name, whether they can take the
// focus, and telling the owner when they gain or lose it. `Peer` is the
// seam's peer class; the element is made by the kind.
#ifndef NEXTYEAR_FORMS_WEB_CONTROL_H_
#define NEXTYEAR_FORMS_WEB_CONTROL_H_

#include <string>
#include <string_view>

#include "forms/geometry.h"
#include "forms/web/widget.h"
#include "forms/widgetset.h"

namespace forms {

class ControlElementBase {
 public:
  ControlElementBase(ControlOwner& owner, val element)
      : element_(std::move(element)) {
    listeners_.Add(element_, "focus", [&owner](val) { owner.FocusGained(); });
    listeners_.Add(element_, "blur", [&owner](val) { owner.FocusLost(); });
  }
  virtual ~ControlElementBase() { element_.call<void>("remove"); }

  val Element() const { return element_; }

 protected:
  Listeners& Events() { return listeners_; }

 private:
  val element_;
  Listeners listeners_;
};

template <class Peer>
class ControlElement : public ControlElementBase, public Peer {
 public:
  using ControlElementBase::ControlElementBase;

  void SetName(std::string_view name) override {
    Element().set("id", std::string(name));
  }
  void SetBounds(Rect bounds) override {
    bounds_ = bounds;
    val style = Element()["style"];
    style.set("left", Pixels(bounds.left));
    style.set("top", Pixels(bounds.top));
    style.set("width", Pixels(bounds.width));
    style.set("height", Pixels(bounds.height));
  }
  Rect Bounds() const override { return bounds_; }
  void SetAccessibleName(std::string_view name) override {
    Element().template call<void>("setAttribute", val("aria-label"),
                                  val(std::string(name)));
  }
  // Enabled and shown; both kinds take the focus.
  bool CanFocus() const override {
    return !Element()["disabled"].template as<bool>() &&
           !Element()["hidden"].template as<bool>();
  }

 private:
  static std::string Pixels(int value) { return std::to_string(value) + "px"; }

  Rect bounds_;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_WEB_CONTROL_H_
