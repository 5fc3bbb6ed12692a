// SPDX-License-Identifier: MIT

// The toolkit's side of the application's title.
#include "forms/qt/widget.h"
#include "forms/widgetset.h"

namespace forms::widgetset {

char PathSeparator() { return '/'; }

std::string LowerCase(std::string_view text) {
  return FromUtf8(text).toLower().toStdString();
}

}  // namespace forms::widgetset
