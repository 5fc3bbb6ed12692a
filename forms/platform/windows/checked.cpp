// SPDX-License-Identifier: MIT

#include "forms/platform/windows/checked.h"

#include <windows.h>

#include <cstdio>
#include <set>
#include <string_view>

namespace forms {

// Passes a call's outcome through and reports a failure on stderr once for each distinct call
// name.
bool Checked(bool succeeded, const char* call) {
  if (succeeded) return true;
  // Read first, before the set or the output can change the thread's last error.
  const DWORD error = GetLastError();
  static std::set<std::string_view> reported;
  if (reported.insert(call).second) {
    std::fprintf(stderr, "forms: %s failed, error %lu\n", call,
                 static_cast<unsigned long>(error));
  }
  return false;
}

}  // namespace forms
