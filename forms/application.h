// SPDX-License-Identifier: MIT

// The application object: it starts the toolkit, owns the forms, runs the
// event loop and is the one place where errors reach the user. It knows
// nothing of what the forms are for.
#ifndef NEXTYEAR_FORMS_APPLICATION_H_
#define NEXTYEAR_FORMS_APPLICATION_H_

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/application_description.h"
#include "forms/form.h"
#include "forms/widgetset.h"

namespace forms {

struct FormClass;

class TApplication : public ApplicationOwner {
 public:
  TApplication() = default;
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Reads the program's application description (application_description.h),
  // starts the toolkit, unless something else already has, and tells it the
  // title and the icon MAINICON. Reads no command line. Call it once, first.
  // A description that cannot be read is shown in the error box once the
  // title is known, and its values stay empty.
  void Initialize();

  // Creates a form of class Form from its description (Form::Published())
  // and stores it in `reference`; the first form created becomes the main
  // form. A form that cannot be created is reported through ShowException,
  // `reference` stays null, and Run then returns 1 at once.
  template <class Form>
  void CreateForm(Form*& reference);

  // Shows the main form as the launcher asked and runs the event loop until
  // the main form closes or the session ends, then destroys the forms, nulls
  // the references CreateForm filled and stops the toolkit. Returns the exit
  // code: 0, or 1 when there was no form to show. Where the event loop is
  // the host's (a browser's), returns 0 at once and leaves the forms shown
  // and running.
  int Run();

  // Ends the event loop once the event being handled is done.
  void Terminate();

  // What the toolkit reports (widgetset.h): the end of the session ends the
  // program as closing the main form does.
  void SessionEnded() override { Terminate(); }

  TForm* MainForm() const { return main_form_; }

  // Derived from the executable's file name (title.h), or from the
  // description's ExecutableName where the system cannot tell the path: the
  // error boxes' caption and the application name that the desktop sees.
  const std::string& Title() const { return title_; }

  // Shows the exception being handled in the error box; one without a message
  // of its own shows the description's UnknownExceptionMessage, and a window
  // or control that the system refused to make (PeerNotCreated) the
  // description's text for it. Call it only from a catch block; it catches
  // everything itself.
  void HandleException() noexcept;

  // The error display: appends a full stop to `message` (UTF-8) where it
  // ends in a character sorting after "." and shows it in the toolkit's
  // modal error box, captioned with Title().
  void ShowException(std::string_view message);

 private:
  // Makes a form with `make`, reads its description from `form_class` and
  // keeps it, calling `forget` when it is destroyed. Returns it, or null
  // when it could not be created; the failure has then been shown.
  TForm* CreateFormOfClass(const FormClass& form_class,
                           const std::function<std::unique_ptr<TForm>()>& make,
                           std::function<void()> forget);
  void Finish();
  // The description's words for `failure`, with the system's error code.
  std::string PeerFailureMessage(const PeerNotCreated& failure) const;

  std::string title_;
  ApplicationDescription description_;
  bool started_ = false;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<std::function<void()>> forget_references_;
  TForm* main_form_ = nullptr;
  bool creation_failed_ = false;
};

// The program's single application object.
extern TApplication* const Application;

template <class Form>
void TApplication::CreateForm(Form*& reference) {
  TForm* form = CreateFormOfClass(
      Form::Published(), [] { return std::unique_ptr<TForm>(new Form); },
      [&reference] { reference = nullptr; });
  reference = static_cast<Form*>(form);
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_APPLICATION_H_
