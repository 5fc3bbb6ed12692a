// SPDX-License-Identifier: MIT

#include "forms/platform/posix/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "forms/platform/x11/display.h"

namespace forms::platform {
namespace {

constexpr char kDefaultWaylandDisplay[] = "wayland-0";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A display's name from the environment, safe to print on one line.
std::string Printable(std::string_view name) {
  std::string printable;
  for (const char byte : name) {
    const auto code = static_cast<unsigned char>(byte);
    printable += code < 0x20 || code == 0x7F ? '?' : byte;
  }
  return printable;
}

// The socket is found as the Wayland client library finds it: an absolute
// name as it stands, any other in the user's runtime folder.
bool WaylandDisplayAnswers(const std::string& name) {
  const std::string runtime = Environment("XDG_RUNTIME_DIR");
  if (!name.starts_with('/') && runtime.empty()) return false;
  const std::string path = name.starts_with('/') ? name : runtime + '/' + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket_handle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_handle < 0) return false;
  const bool answers =
      connect(socket_handle, reinterpret_cast<const sockaddr*>(&address),
              sizeof address) == 0;
  close(socket_handle);
  return answers;
}

}  // namespace

std::optional<std::string> UnusableDisplay(
    const std::vector<DisplayKind>& order, bool named) {
  const std::string x_display = Environment("DISPLAY");
  const std::string wayland_display = Environment("WAYLAND_DISPLAY");
  if (!named && x_display.empty() && wayland_display.empty() &&
      Environment("WAYLAND_SOCKET").empty()) {
    return "there is no display to open the window on: neither DISPLAY nor "
           "WAYLAND_DISPLAY is set.";
  }

  std::vector<std::string> tried;
  bool tried_x = false;
  bool tried_wayland = false;
  for (const DisplayKind kind : order) {
    switch (kind) {
      case DisplayKind::Other:
        return std::nullopt;
      case DisplayKind::X11:
        if (tried_x) break;
        tried_x = true;
        if (x11::DisplayAnswers(x_display)) return std::nullopt;
        tried.push_back(x_display.empty()
                            ? "an X display (DISPLAY is not set)"
                            : "the X display \"" + Printable(x_display) +
                                  "\" (DISPLAY)");
        break;
      case DisplayKind::Wayland:
        if (tried_wayland) break;
        tried_wayland = true;
        // A socket handed over by the compositor is taken as it is.
        if (!Environment("WAYLAND_SOCKET").empty()) return std::nullopt;
        if (WaylandDisplayAnswers(wayland_display.empty()
                                      ? kDefaultWaylandDisplay
                                      : wayland_display)) {
          return std::nullopt;
        }
        // Without a name, a toolkit looks for the default socket quietly; only
        // a platform asked for by name is worth mentioning then.
        if (wayland_display.empty() && !named) break;
        tried.push_back(wayland_display.empty()
                            ? "a Wayland display (WAYLAND_DISPLAY is not set)"
                            : "the Wayland display \"" +
                                  Printable(wayland_display) +
                                  "\" (WAYLAND_DISPLAY)");
        break;
    }
  }
  std::string line = "cannot open the window on ";
  for (std::size_t i = 0; i < tried.size(); ++i) {
    if (i > 0) line += " or on ";
    line += tried[i];
  }
  return line + '.';
}

std::string UnstartedPlatform(const char* variable) {
  const std::string named = Environment(variable);
  if (named.empty()) {
    return "cannot open the window: the toolkit could not start its platform.";
  }
  return "cannot open the window on the platform \"" + Printable(named) +
         "\" (" + variable + ").";
}

}  // namespace forms::platform
