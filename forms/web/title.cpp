// SPDX-License-Identifier: MIT

// The browser's side of the application's title, which comes from the
// page's own file name.
#include <string>

#include "forms/web/widget.h"
#include "forms/widgetset.h"

namespace forms::widgetset {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A URL's path with its %XX escapes decoded to the bytes they stand for
// (UTF-8); a % that begins no escape stays as it is.
std::string Unescaped(std::string_view path) {
  std::string bytes;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const int high = i + 2 < path.size() ? HexValue(path[i + 1]) : -1;
    const int low = i + 2 < path.size() ? HexValue(path[i + 2]) : -1;
    if (path[i] == '%' && high >= 0 && low >= 0) {
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      bytes += path[i];
    }
  }
  return bytes;
}

}  // namespace

// The page's own file is the program: its path on the server.
std::string ExecutablePath() {
  return Unescaped(val::global("location")["pathname"].as<std::string>());
}

char PathSeparator() { return '/'; }

std::string LowerCase(std::string_view text) {
  return val(std::string(text)).call<std::string>("toLowerCase");
}

}  // namespace forms::widgetset
