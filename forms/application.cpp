// SPDX-License-Identifier: MIT

#include "forms/application.h"

#include <exception>
#include <optional>
#include <string>

#include "forms/exception_message.h"
#include "forms/form_description.h"
#include "forms/platform.h"
#include "forms/title.h"
#include "forms/widgetset.h"

namespace forms {
namespace {

TApplication the_application;

}  // namespace

TApplication* const Application = &the_application;

TApplication::~TApplication() {
  // Reached with the toolkit still running only when something called exit()
  // from inside the event loop, as a toolkit may do when the connection to
  // the display breaks. The toolkit's own globals may be gone by now, so
  // nothing of it is touched: the process is ending and takes it all.
  if (!started_) return;
  for (auto& form : forms_) static_cast<void>(form.release());
  widgetset::AbandonToolkit();
}

// The description comes first: starting the toolkit may need one of its
// texts, and the error box that says it cannot be read needs the toolkit.
void TApplication::Initialize() {
  std::exception_ptr unreadable;
  try {
    description_ = ReadApplicationDescription();
  } catch (...) {
    unreadable = std::current_exception();
  }
  widgetset::StartToolkit(*this, description_.no_display_message);
  started_ = true;
  std::string path = platform::ExecutablePath();
  if (path.empty()) path = description_.executable_name;
  title_ =
      ApplicationTitle(path, platform::PathSeparator(), platform::LowerCase);
  widgetset::SetApplicationTitle(title_);
  if (!unreadable) return;
  try {
    std::rethrow_exception(unreadable);
  } catch (...) {
    HandleException();
  }
}

TForm* TApplication::CreateFormOfClass(
    const FormClass& form_class,
    const std::function<std::unique_ptr<TForm>()>& make,
    std::function<void()> forget) {
  try {
    std::unique_ptr<TForm> form = make();
    ReadFormDescription(*form, form_class);
    TForm* created = form.get();
    if (!main_form_) main_form_ = created;
    forms_.push_back(std::move(form));
    forget_references_.push_back(std::move(forget));
    return created;
  } catch (...) {
    creation_failed_ = true;
    HandleException();
    return nullptr;
  }
}

int TApplication::Run() {
  int exit_code = 1;
  if (main_form_ && !creation_failed_) {
    main_form_->Show(platform::LauncherShowRequest());
    const std::optional<int> ended = widgetset::RunEventLoop();
    // The host's loop goes on running the forms after this returns.
    if (!ended) return 0;
    exit_code = *ended;
  }
  Finish();
  return exit_code;
}

void TApplication::Terminate() { widgetset::EndEventLoop(0); }

void TApplication::Finish() {
  for (const auto& forget : forget_references_) forget();
  forget_references_.clear();
  main_form_ = nullptr;
  forms_.clear();
  if (started_) widgetset::StopToolkit();
  started_ = false;
}

void TApplication::HandleException() noexcept {
  try {
    throw;
  } catch (const PeerNotCreated& failure) {
    ShowException(PeerFailureMessage(failure));
  } catch (const std::exception& error) {
    ShowException(MessageOf(error));
  } catch (...) {
    ShowException(description_.unknown_exception_message);
  }
}

std::string TApplication::PeerFailureMessage(
    const PeerNotCreated& failure) const {
  std::string message = failure.peer == PeerNotCreated::Peer::Form
                            ? description_.window_not_created_message
                            : description_.control_not_created_message;
  if (failure.system_error) {
    message += " (" + description_.system_error_label + " " +
               std::to_string(failure.system_error) + ")";
  }
  return message;
}

void TApplication::ShowException(std::string_view message) {
  widgetset::ShowErrorBox(title_, MessageWithFullStop(message));
}

}  // namespace forms
