// SPDX-License-Identifier: MIT

// Showing the first window as the launcher asks, and keeping its outer size,
// checked with a real window manager that frames, maximises and minimises.
#include "forms/show_request.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "forms/form.h"
#include "forms/qt/widget.h"

class ShowRequestTest : public QObject {
  Q_OBJECT

 private slots:
  void showsAsRequested_data();
  void showsAsRequested();
  void minimisedStartRestoresToNormal();
  void aWindowMinimisedAtOnceIsNotPolled();
};

namespace {

constexpr QSize kOuterSize(250, 108);
constexpr forms::Size kDesignedSize{250, 108};

bool WaitForState(const QWidget& window, Qt::WindowState state) {
  return QTest::qWaitFor([&] {
    return state == Qt::WindowNoState ? window.windowState() == state
                                      : (window.windowState() & state) != 0;
  });
}

}  // namespace

void ShowRequestTest::showsAsRequested_data() {
  QTest::addColumn<int>("request");
  QTest::addColumn<int>("state");
  QTest::newRow("3 maximises")
      << forms::kShowMaximized << int(Qt::WindowMaximized);
  QTest::newRow("7 minimises")
      << forms::kShowMinimizedWithoutActivating << int(Qt::WindowMinimized);
  QTest::newRow("the default shows normally")
      << forms::kShowDefault << int(Qt::WindowNoState);
  QTest::newRow("1 shows normally")
      << forms::kShowNormal << int(Qt::WindowNoState);
  QTest::newRow("any other value shows normally")
      << 5 << int(Qt::WindowNoState);
}

void ShowRequestTest::showsAsRequested() {
  QFETCH(int, request);
  QFETCH(int, state);
  forms::TForm form;
  form.SetOuterSize(kDesignedSize);
  form.Show(request);
  QWidget& window = *forms::Widget(form);
  QVERIFY(WaitForState(window, Qt::WindowState(state)));

  if (state == Qt::WindowMaximized) {
    QTRY_VERIFY(window.width() > kOuterSize.width());
  } else if (state == Qt::WindowMinimized) {
    QVERIFY(!window.isActiveWindow());
  } else {
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once the window manager has framed it, frame and client together keep
    // the designed outer size.
    QTRY_COMPARE(window.frameGeometry().size(), kOuterSize);
    QVERIFY(window.size() != kOuterSize);
  }
}

void ShowRequestTest::minimisedStartRestoresToNormal() {
  forms::TForm form;
  form.SetOuterSize(kDesignedSize);
  form.Show(forms::kShowMinimizedWithoutActivating);
  QWidget& window = *forms::Widget(form);
  QVERIFY(WaitForState(window, Qt::WindowMinimized));
  window.showNormal();
  window.activateWindow();
  QVERIFY(WaitForState(window, Qt::WindowNoState));
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QTRY_COMPARE(window.frameGeometry().size(), kOuterSize);
}

// Minimised before the window manager has mapped it, the window stays
// unmapped because it is minimised: the guard against a window manager that
// holds its map request has nothing to wait for, and stops at its next
// look, rather than waking the idle program for seconds.
void ShowRequestTest::aWindowMinimisedAtOnceIsNotPolled() {
  forms::TForm form;
  form.SetOuterSize(kDesignedSize);
  form.Show(forms::kShowNormal);
  QWidget& window = *forms::Widget(form);
  window.showMinimized();
  QVERIFY(WaitForState(window, Qt::WindowMinimized));
  QTRY_VERIFY_WITH_TIMEOUT(
      window.findChildren<QTimer*>(Qt::FindDirectChildrenOnly).isEmpty(), 1000);
}

QTEST_MAIN(ShowRequestTest)
#include "show_request_test.moc"
