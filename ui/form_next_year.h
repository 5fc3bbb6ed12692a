// SPDX-License-Identifier: MIT

// The program's window: the year typed in the upper box, the sentence naming
// the following year in the lower one, and the button between them.
#ifndef NEXTYEAR_UI_FORM_NEXT_YEAR_H_
#define NEXTYEAR_UI_FORM_NEXT_YEAR_H_

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/form_class.h"

class TFormNextYear : public forms::TForm {
 public:
  forms::TEdit* EditThisYear = nullptr;
  forms::TEdit* EditNextYear = nullptr;
  forms::TButton* ButtonNext = nullptr;

  // Replaces the lower box with the sentence for the upper box's year. Text
  // that is not a whole number throws nextyear::EConvertError and leaves
  // both boxes as they are.
  void ButtonNextClick(forms::TObject* Sender);

  static const forms::FormClass& Published();
};

extern TFormNextYear* FormNextYear;

#endif  // NEXTYEAR_UI_FORM_NEXT_YEAR_H_
