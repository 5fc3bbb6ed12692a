// SPDX-License-Identifier: MIT

#include "forms/platform/x11/display.h"

#include <xcb/xcb.h>

namespace forms::x11 {

// Tries a connection and reads its error state; xcb_connect returns an object even on failure, so
// it is disconnected either way.
bool DisplayAnswers(const std::string& name) {
  if (name.empty()) return false;
  xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
}

}  // namespace forms::x11
