// SPDX-License-Identifier: MIT

// The physical floor for start-up: one plain X11 window of the program's
// size, mapped and left to the window manager.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(
      display, RootWindow(display, screen), 0, 0, 250, 108, 0,
      BlackPixel(display, screen), WhitePixel(display, screen));
  // The benchmark finds its windows by process.
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False),
                  XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  XMapWindow(display, window);
  XEvent event;
  for (;;) XNextEvent(display, &event);
}
