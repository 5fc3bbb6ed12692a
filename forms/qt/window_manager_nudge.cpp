// SPDX-License-Identifier: MIT

#include "forms/qt/window_manager_nudge.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "forms/platform/x11/window_manager_nudge.h"

namespace forms {

void NudgeWindowManagerUntilMapped(QWidget& window) {
  // Other platforms, offscreen among them, may answer for the interface
  // without an X connection behind it.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  // winId() would create a native window for a widget that has none yet, so a window without a
  // handle is turned away first.
  if (!connection || !window.windowHandle()) return;
  const auto handle = static_cast<xcb_window_t>(window.winId());

  // As a child of the window the timer is destroyed with it, which keeps the reference captured
  // below valid.
  auto* timer = new QTimer(&window);
  timer->setInterval(x11::kNudgeIntervalMilliseconds);
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [=, &window] {
    // The count rises before the nudge, so NudgeWindowManager runs at most kNudgeTries times; a
    // hidden or minimised window ends the timer without another nudge.
    if (++*tries > x11::kNudgeTries || !window.isVisible() ||
        window.isMinimized() ||
        !x11::NudgeWindowManager(connection, handle)) {
      timer->deleteLater();
    }
  });
  timer->start();
}

}  // namespace forms
