// SPDX-License-Identifier: MIT

// The session-bus address given where the session gives none: where a bus
// of the session would be, escaped as D-Bus addresses ask, and never one
// the user set.
#include "forms/platform/posix/session_bus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Runs the address rule over a table: for each row the test puts both variables in the
// environment, calls KeepSessionBusFromStarting and compares the address found there afterwards.
// The rows share the one process environment, which is not put back at the end, so a row may not
// count on what the one before it left.
struct SessionBusCase {
  const char* rule;
  // Nothing here means the variable is unset, which the table keeps apart from one set to the
  // empty string.
  std::optional<std::string> address;
  std::optional<std::string> runtime;
  std::string expected;
};

const SessionBusCase kSessionBusCases[] = {
    {"a bus the session names is kept", "unix:path=/run/bus", "/run/user/1",
     "unix:path=/run/bus"},
    {"the bus in the runtime folder", std::nullopt, "/run/user/1000",
     "unix:path=/run/user/1000/bus"},
    {"an empty address counts as none", "", "/run/user/1000",
     "unix:path=/run/user/1000/bus"},
    {"bytes outside the address syntax are escaped", std::nullopt,
     "/tmp/a b;c=d,\xC3\xA9", "unix:path=/tmp/a%20b%3bc%3dd%2c%c3%a9/bus"},
    {"without a runtime folder, a path that is never a bus", std::nullopt,
     std::nullopt, "unix:path=/dev/null"},
    {"an empty runtime folder counts as none", std::nullopt, "",
     "unix:path=/dev/null"},
};

void SetOrUnset(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

TEST(SessionBus, AddressWhereTheSessionGivesNone) {
  for (const SessionBusCase& test : kSessionBusCases) {
    // Set or unset in each row: the address that the last row's call left would otherwise be kept
    // as the session's own.
    SetOrUnset("DBUS_SESSION_BUS_ADDRESS", test.address);
    SetOrUnset("XDG_RUNTIME_DIR", test.runtime);
    forms::platform::KeepSessionBusFromStarting();
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(address ? address : "(unset)", test.expected) << test.rule;
  }
}

}  // namespace
