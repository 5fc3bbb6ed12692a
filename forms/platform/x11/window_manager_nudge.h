// SPDX-License-Identifier: MIT

// Guards a top-level window against a window manager that keeps its map
// request unanswered. Some window managers (openbox 3.6 among them) read a
// map request that arrives while they start up into a queue of their own
// and act on it only when the next event reaches them; on a quiet display
// none comes, and the window is never shown. This is X11 alone: a toolkit's
// backend on X11 calls it from a timer of its own.
#ifndef NEXTYEAR_FORMS_PLATFORM_X11_WINDOW_MANAGER_NUDGE_H_
#define NEXTYEAR_FORMS_PLATFORM_X11_WINDOW_MANAGER_NUDGE_H_

#include <xcb/xcb.h>

namespace forms::x11 {

// How often, and for how many times at most, a backend calls
// NudgeWindowManager for a window it has just shown: every 250 ms, for up to
// 4 s.
inline constexpr int kNudgeIntervalMilliseconds = 250;
inline constexpr int kNudgeTries = 16;

// For `window`, shown but perhaps not yet mapped: returns false once it is
// mapped, or minimised (which unmaps it too, with nothing to wait for), and
// the nudging is done. Otherwise, where a window manager has
// announced itself, asks it for the window's frame extents (a standard
// request for unmapped windows, whose only effect on a window manager that
// answers maps at once is a property it sets anyway; the request is an
// event, so a window manager holding the map request wakes and maps the
// window) and returns true. A failed request counts as mapped.
bool NudgeWindowManager(xcb_connection_t* connection, xcb_window_t window);

}  // namespace forms::x11

#endif  // NEXTYEAR_FORMS_PLATFORM_X11_WINDOW_MANAGER_NUDGE_H_
