// SPDX-License-Identifier: MIT

// The one place where a backend on Windows reports a system call that
// failed and whose failure would otherwise pass unseen: a window or font
// not made, a property not set. The program goes on as well as it can.
#ifndef NEXTYEAR_FORMS_PLATFORM_WINDOWS_CHECKED_H_
#define NEXTYEAR_FORMS_PLATFORM_WINDOWS_CHECKED_H_

namespace forms {

// When `succeeded` is false, writes one line on stderr naming `call` (a
// string literal) and the system's error code, the first time that call
// fails only. Returns `succeeded`.
bool Checked(bool succeeded, const char* call);

// `handle`, after Checked(handle != null, call).
template <class Handle>
Handle CheckedHandle(Handle handle, const char* call) {
  Checked(handle != Handle{}, call);
  return handle;
}

}  // namespace forms

#endif  // NEXTYEAR_FORMS_PLATFORM_WINDOWS_CHECKED_H_
