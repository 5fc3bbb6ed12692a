// SPDX-License-Identifier: MIT

#include "forms/qt/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace forms {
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

bool XDisplayAnswers(const std::string& name) {
  if (name.empty()) return false;
  xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answers;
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

// Whether a platform of Qt's, named as QT_QPA_PLATFORM names it (options
// after a colon), talks to a display that this check knows how to try.
enum class Kind { X11, Wayland, Other };

Kind KindOf(std::string_view platform) {
  platform = platform.substr(0, platform.find(':'));
  if (platform == "xcb") return Kind::X11;
  if (platform.starts_with("wayland")) return Kind::Wayland;
  return Kind::Other;
}

std::vector<Kind> PlatformsQtTries() {
  const std::string named = Environment("QT_QPA_PLATFORM");
  if (named.empty()) return {Kind::Wayland, Kind::X11};
  std::vector<Kind> kinds;
  std::string_view rest = named;
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    kinds.push_back(KindOf(rest.substr(0, end)));
    rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
  }
  return kinds;
}

}  // namespace

std::optional<std::string> UnusableDisplay() {
  const bool named = !Environment("QT_QPA_PLATFORM").empty();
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
  for (const Kind kind : PlatformsQtTries()) {
    switch (kind) {
      case Kind::Other:
        return std::nullopt;
      case Kind::X11:
        if (tried_x) break;
        tried_x = true;
        if (XDisplayAnswers(x_display)) return std::nullopt;
        tried.push_back(x_display.empty()
                            ? "an X display (DISPLAY is not set)"
                            : "the X display \"" + Printable(x_display) +
                                  "\" (DISPLAY)");
        break;
      case Kind::Wayland:
        if (tried_wayland) break;
        tried_wayland = true;
        // A socket handed over by the compositor is taken as it is.
        if (!Environment("WAYLAND_SOCKET").empty()) return std::nullopt;
        if (WaylandDisplayAnswers(wayland_display.empty()
                                      ? kDefaultWaylandDisplay
                                      : wayland_display)) {
          return std::nullopt;
        }
        // Without a name, Qt looks for the default socket quietly; only a
        // platform asked for by name is worth mentioning then.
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

std::string UnstartedPlatform() {
  const std::string named = Environment("QT_QPA_PLATFORM");
  if (named.empty()) {
    return "cannot open the window: the toolkit could not start its platform.";
  }
  return "cannot open the window on the platform \"" + Printable(named) +
         "\" (QT_QPA_PLATFORM).";
}

}  // namespace forms
