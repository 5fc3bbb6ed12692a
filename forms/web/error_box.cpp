// SPDX-License-Identifier: MIT

// The error box: a modal <dialog>, which makes the rest of the page inert,
// announced as an alert dialog and named by its caption. It holds the stop
// icon, the message as plain text in a paragraph that wraps where it must,
// and one OK button, which has the focus. Return or Space on OK, and
// Escape, close it; the focus then goes back where it was. The page cannot
// wait for the box: the call returns at once and the box stays open until
// it is dismissed.
#include "forms/web/widget.h"
#include "forms/widgetset.h"

namespace forms::widgetset {
namespace {

class ErrorBox {
 public:
  ErrorBox()
      : dialog_(CreateElement("dialog")),
        caption_(CreateElement("div")),
        message_(CreateElement("p")),
        ok_(CreateElement("button")),
        previous_focus_(val::null()) {
    dialog_.set("className", val("forms-error-box"));
    dialog_.call<void>("setAttribute", val("role"), val("alertdialog"));
    dialog_.call<void>("setAttribute", val("aria-modal"), val("true"));
    dialog_.call<void>("setAttribute", val("aria-labelledby"),
                       val("forms-error-caption"));
    dialog_.call<void>("setAttribute", val("aria-describedby"),
                       val("forms-error-message"));
    caption_.set("id", val("forms-error-caption"));
    caption_.set("className", val("forms-error-caption"));
    val body = CreateElement("div");
    body.set("className", val("forms-error-body"));
    val icon = CreateElement("span");
    icon.set("className", val("forms-stop-icon"));
    icon.call<void>("setAttribute", val("aria-hidden"), val("true"));
    message_.set("id", val("forms-error-message"));
    message_.set("className", val("forms-error-message"));
    message_.set("dir", val("ltr"));
    ok_.set("type", val("button"));
    ok_.set("className", val("forms-error-ok"));
    ok_.set("textContent", val("OK"));
    body.call<void>("append", icon, message_);
    val buttons = CreateElement("div");
    buttons.set("className", val("forms-error-buttons"));
    buttons.call<void>("append", ok_);
    dialog_.call<void>("append", caption_, body, buttons);
    Document()["body"].call<void>("append", dialog_);

    listeners_.Add(ok_, "click", [this](val) { Close(); });
    // Escape: closed here rather than by the browser, whose close event
    // would give the focus back only after keys that followed.
    listeners_.Add(dialog_, "cancel", [this](val event) {
      event.call<void>("preventDefault");
      Close();
    });
    // A press anywhere but on OK, on the box or on the inert page around
    // it, leaves the focus on OK.
    listeners_.Add(dialog_, "mousedown", [this](val event) {
      if (!event["target"].strictlyEquals(ok_)) {
        event.call<void>("preventDefault");
      }
    });
    // The box holds one control: Tab keeps the focus on it rather than
    // leaving for the browser's own controls.
    listeners_.Add(dialog_, "keydown", [](val event) {
      if (KeyPressOf(event).key == Key::Tab) {
        event.call<void>("preventDefault");
      }
    });
  }

  void Show(std::string_view caption, std::string_view message) {
    previous_focus_ = Document()["activeElement"];
    caption_.set("textContent", std::string(caption));
    message_.set("textContent", std::string(message));
    if (!dialog_["open"].as<bool>()) dialog_.call<void>("showModal");
    ok_.call<void>("focus");
  }

 private:
  // Closes the box and gives the focus back at once.
  void Close() {
    dialog_.call<void>("close");
    if (!previous_focus_.isNull() && !previous_focus_.isUndefined()) {
      previous_focus_.call<void>("focus");
    }
    previous_focus_ = val::null();
  }

  val dialog_;
  val caption_;
  val message_;
  val ok_;
  val previous_focus_;
  Listeners listeners_;
};

}  // namespace

void ShowErrorBox(std::string_view caption, std::string_view message) {
  // One box for the page's whole life, made when it is first needed.
  static ErrorBox* const box = new ErrorBox;
  box->Show(caption, message);
}

}  // namespace forms::widgetset
