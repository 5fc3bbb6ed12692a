// SPDX-License-Identifier: MIT

#include "ui/form_next_year.h"

#include "core/next_year.h"
#include "forms/exception_message.h"

namespace {

// A conversion failure quotes the text as typed, which may hold a NUL.
[[maybe_unused]] const bool kConvertErrorsReadWhole =
    forms::ReadMessagesThroughMessage<nextyear::EConvertError>();

}  // namespace

TFormNextYear* FormNextYear = nullptr;

void TFormNextYear::ButtonNextClick([[maybe_unused]] forms::TObject* Sender) {
  // The sentence is built before SetText is called, so a throw from the conversion leaves the
  // lower box with its old text.
  EditNextYear->SetText(nextyear::NextYearMessage(EditThisYear->Text()));
}

const forms::FormClass& TFormNextYear::Published() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls share the same table.
  static const forms::FormClass published = {
      "TFormNextYear",
      "form_next_year.json",
      {forms::Field("EditThisYear", &TFormNextYear::EditThisYear),
       forms::Field("EditNextYear", &TFormNextYear::EditNextYear),
       forms::Field("ButtonNext", &TFormNextYear::ButtonNext)},
      {forms::Handler("ButtonNextClick", &TFormNextYear::ButtonNextClick)}};
  return published;
}
