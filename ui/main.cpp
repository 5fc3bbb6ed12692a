// SPDX-License-Identifier: MIT

#include "forms/application.h"
#include "ui/form_next_year.h"

using forms::Application;

// Initializes the application, creates its form, and returns Run's result as exit status.
int main() {
  Application->Initialize();
  Application->CreateForm(FormNextYear);
  return Application->Run();
}
