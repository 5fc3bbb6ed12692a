// The application object: it starts the toolkit, owns the forms, runs the
// event loop and is the one place where errors reach the user. It knows
// nothing of what the forms are for.
#ifndef NEXTYEAR_FORMS_APPLICATION_H_
#define NEXTYEAR_FORMS_APPLICATION_H_

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "forms/form_description.h"

class QApplication;

namespace forms {

class TerminationSignals;

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Starts the toolkit, unless something else already has: the title, the
  // icon MAINICON from the resources, and the handling of termination
  // signals and of the session's end. Reads no command line. Call it once,
  // first.
  void Initialize();

  // Creates a form of class Form from its description and stores it in
  // `reference`; the first form created becomes the main form. A form that
  // cannot be created is reported through ShowException, `reference` stays
  // null, and Run then returns 1 at once.
  template <class Form>
  void CreateForm(Form*& reference);

  // Shows the main form as the launcher asked and runs the event loop until
  // the main form closes or a termination signal arrives, then destroys the
  // forms, nulls the references CreateForm filled and stops the toolkit.
  // Returns the exit code: 0, or 1 when there was no form to show.
  int Run();

  // Ends the event loop once the event being handled is done.
  void Terminate();

  TForm* MainForm() const { return main_form_; }

  // Derived from the executable's file name: the error boxes' caption and
  // the application name that the desktop sees.
  const QString& Title() const { return title_; }

  // Shows the exception being handled in the error box. Call it only from a
  // catch block; it catches everything itself.
  void HandleException() noexcept;

  // The error display: releases a mouse grab, appends a full stop to
  // `message` (UTF-8) where it ends in a character sorting after ".", and
  // shows it in a modal box over every window, on the active window's screen,
  // captioned with Title(). The previously active window is activated again
  // afterwards.
  void ShowException(std::string_view message);

 private:
  void AddForm(std::unique_ptr<TForm> form, std::function<void()> forget);
  void Finish();

  QString title_;
  std::unique_ptr<QApplication> toolkit_;
  QPointer<TerminationSignals> termination_signals_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<std::function<void()>> forget_references_;
  TForm* main_form_ = nullptr;
  bool creation_failed_ = false;
};

// The program's single application object.
extern TApplication* const Application;

template <class Form>
void TApplication::CreateForm(Form*& reference) {
  try {
    std::unique_ptr<Form> form = CreateFormFromDescription<Form>();
    reference = form.get();
    AddForm(std::move(form), [&reference] { reference = nullptr; });
  } catch (...) {
    creation_failed_ = true;
    HandleException();
  }
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_APPLICATION_H_
