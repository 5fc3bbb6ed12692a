/*
 * Carries out a show request on a QWidget: maximised, minimised without activation or, for other
 * values, kShowDefault among them, a plain show().
 */
#include "forms/show_request.h"

#include <QWidget>

namespace forms {

int LauncherShowRequest() { return kShowDefault; }

void ShowForRequest(QWidget& window, int request) {
  switch (request) {
    case kShowMaximized:
      window.showMaximized();
      break;
    case kShowMinimizedWithoutActivating:
      // Qt consults the attribute while it shows the window, so it must be set before
      // showMinimized().
      window.setAttribute(Qt::WA_ShowWithoutActivating);
      window.showMinimized();
      // Later showings, after a restore, activate as usual.
      window.setAttribute(Qt::WA_ShowWithoutActivating, false);
      break;
    default:
      window.show();
      break;
  }
}

}  // namespace forms
