// SPDX-License-Identifier: MIT

#include "forms/platform/posix/session_bus.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace forms::platform {
namespace {

// `path` as a value in a D-Bus address, escaped as the address syntax asks.
std::string BusAddressValue(const std::string& path) {
  std::string escaped;
  for (const char byte : path) {
    // isalnum is defined only for unsigned char values and EOF, and the cast also keeps the hex
    // form below at two digits.
    const auto code = static_cast<unsigned char>(byte);
    if (std::isalnum(code) || std::strchr("-_/.\\*", byte)) {
      escaped += byte;
    } else {
      // Room for the percent sign, two digits and the terminating null: a space becomes %20.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02x", code);
      escaped += hex;
    }
  }
  return escaped;
}

bool IsEmpty(const char* value) { return !value || !*value; }

}  // namespace

void KeepSessionBusFromStarting() {
  if (!IsEmpty(std::getenv("DBUS_SESSION_BUS_ADDRESS"))) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string bus = IsEmpty(runtime) ? std::string("/dev/null")
                                           : std::string(runtime) + "/bus";
  // The prefix stays outside the escaping, since its colon and equals sign are syntax and would
  // come out as %3a and %3d.
  setenv("DBUS_SESSION_BUS_ADDRESS",
         ("unix:path=" + BusAddressValue(bus)).c_str(), 1);
}

}  // namespace forms::platform
