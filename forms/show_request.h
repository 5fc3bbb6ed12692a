// How the launcher asked the first window to be shown, and showing a window
// that way.
#ifndef NEXTYEAR_FORMS_SHOW_REQUEST_H_
#define NEXTYEAR_FORMS_SHOW_REQUEST_H_

class QWidget;

namespace forms {

// The request values that change anything; every other value shows the
// window normally.
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMaximized = 3;
inline constexpr int kShowMinimizedWithoutActivating = 7;
inline constexpr int kShowDefault = 10;

// The launcher's show request for this process. Linux launchers pass none,
// so this is kShowDefault there.
int LauncherShowRequest();

// Shows `window` as `request` asks: maximised for kShowMaximized; minimised,
// and not activated, for kShowMinimizedWithoutActivating; otherwise
// normally, at its own size, where the window manager places it.
void ShowForRequest(QWidget& window, int request);

}  // namespace forms

#endif  // NEXTYEAR_FORMS_SHOW_REQUEST_H_
