// SPDX-License-Identifier: MIT

// Guards a top-level window against a window manager that keeps its map
// request unanswered. Some window managers (openbox 3.6 among them) read a
// map request that arrives while they start up into a queue of their own
// and act on it only when the next event reaches them; on a quiet display
// none comes, and the window is never shown.
#ifndef NEXTYEAR_FORMS_QT_WINDOW_MANAGER_NUDGE_H_
#define NEXTYEAR_FORMS_QT_WINDOW_MANAGER_NUDGE_H_

class QWidget;

namespace forms {

// On X11, while `window` has been shown but is neither mapped nor
// minimised (which unmaps it too), asks the window manager every 250 ms,
// for up to 4 s, for the window's frame extents: a standard request for
// unmapped windows, whose only effect on a window manager that answers maps
// at once is a property it sets anyway. The request is an event, so a
// window manager holding the map request wakes and maps the window. Does
// nothing elsewhere, or without a window manager.
void NudgeWindowManagerUntilMapped(QWidget& window);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_WINDOW_MANAGER_NUDGE_H_
