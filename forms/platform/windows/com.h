// SPDX-License-Identifier: MIT

// COM, loaded with its library the first time an object is asked for, as
// the controls' accessibility annotations are when a client of assistive
// technology first asks: a program that none reads that way never loads
// it, which would cost every start.
#ifndef NEXTYEAR_FORMS_PLATFORM_WINDOWS_COM_H_
#define NEXTYEAR_FORMS_PLATFORM_WINDOWS_COM_H_

#include <windows.h>

namespace forms {

// Creates the in-process object `id` and puts its interface `interface_id`
// in `object`, starting COM on the program's thread first unless it runs.
// Returns what CoCreateInstance returns, or E_FAIL where COM cannot start.
HRESULT CreateComObject(REFCLSID id, REFIID interface_id, void** object);

// Ends COM, where CreateComObject started it, and lets its library go.
void StopCom();

}  // namespace forms

#endif  // NEXTYEAR_FORMS_PLATFORM_WINDOWS_COM_H_
