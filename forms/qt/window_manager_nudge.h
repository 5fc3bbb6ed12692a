// SPDX-License-Identifier: MIT

// The Qt side of the window-manager nudge
// (platform/x11/window_manager_nudge.h): the timer that repeats it and the X
// connection that Qt holds.
#ifndef NEXTYEAR_FORMS_QT_WINDOW_MANAGER_NUDGE_H_
#define NEXTYEAR_FORMS_QT_WINDOW_MANAGER_NUDGE_H_

class QWidget;

namespace forms {

// On X11, while `window` has been shown but is not yet mapped, nudges the
// window manager as x11::NudgeWindowManager says, until it is mapped,
// minimised or hidden again. Does nothing on other platforms.
void NudgeWindowManagerUntilMapped(QWidget& window);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_WINDOW_MANAGER_NUDGE_H_
