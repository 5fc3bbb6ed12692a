// SPDX-License-Identifier: MIT

#include "forms/platform/windows/resolution.h"

namespace forms {

// Asks for the window's own DPI, and on 0 falls back to the screen's vertical value, then to the
// default.
int PixelsPerInch(HWND window) {
  if (const UINT pixels = GetDpiForWindow(window)) {
    return static_cast<int>(pixels);
  }
  HDC screen = GetDC(nullptr);
  const int pixels = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixels > 0 ? pixels : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace forms
