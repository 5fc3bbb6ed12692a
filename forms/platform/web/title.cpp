// SPDX-License-Identifier: MIT

// The page's own file, which the application's title comes from: in a
// browser the page is the program's executable.
#include <emscripten/val.h>

#include <string>

#include "forms/platform.h"

namespace forms::platform {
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

// The page's path on its server; empty for the address of a folder, whose
// page the server chose and which has no name of its own there.
std::string ExecutablePath() {
  std::string path = Unescaped(
      emscripten::val::global("location")["pathname"].as<std::string>());
  if (path.empty() || path.back() == '/') return {};
  return path;
}

char PathSeparator() { return '/'; }

}  // namespace forms::platform
