// Showing the first window as the launcher asks, and keeping its outer size,
// checked with a real window manager that frames, maximises and minimises.
#include "forms/show_request.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "forms/form.h"

// QTest runs each private slot as a test, except that a slot whose name ends in _data supplies the
// rows for the test named before that suffix.
class ShowRequestTest : public QObject {
  Q_OBJECT

 private slots:
  void showsAsRequested_data();
  void showsAsRequested();
  void minimisedStartRestoresToNormal();
};

namespace {

constexpr QSize kOuterSize(250, 108);

// Qt::WindowNoState is zero, so a bit test for it could never succeed and it needs the equality.
// The other states are flags that may be set together, so one bit is enough. Waits while events
// are processed, and gives false when the time runs out.
bool WaitForState(const QWidget& window, Qt::WindowState state) {
  return QTest::qWaitFor([&] {
    return state == Qt::WindowNoState ? window.windowState() == state
                                      : (window.windowState() & state) != 0;
  });
}

}  // namespace

// QFETCH finds the columns by these names and needs the same type, so the window states travel as
// int and are cast back in the test.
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

// Runs once for each row, with a form of its own, so no window state carries over.
void ShowRequestTest::showsAsRequested() {
  QFETCH(int, request);
  QFETCH(int, state);
  forms::TForm form;
  form.SetOuterSize(kOuterSize);
  forms::ShowForRequest(form, request);
  QVERIFY(WaitForState(form, Qt::WindowState(state)));

  if (state == Qt::WindowMaximized) {
    // Retried, since the new size may arrive later than the new state.
    QTRY_VERIFY(form.width() > kOuterSize.width());
  } else if (state == Qt::WindowMinimized) {
    QVERIFY(!form.isActiveWindow());
  } else {
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Once the window manager has framed it, frame and client together keep
    // the designed outer size.
    QTRY_COMPARE(form.frameGeometry().size(), kOuterSize);
    // Shows that there is a frame at all. Without one, client and outer size would be equal and
    // the comparison above would pass without proving anything.
    QVERIFY(form.size() != kOuterSize);
  }
}

// Here the window is first shown minimised, so the outer size must survive until the window is
// restored.
void ShowRequestTest::minimisedStartRestoresToNormal() {
  forms::TForm form;
  form.SetOuterSize(kOuterSize);
  forms::ShowForRequest(form, forms::kShowMinimizedWithoutActivating);
  QVERIFY(WaitForState(form, Qt::WindowMinimized));
  form.showNormal();
  // The request showed the window without activating it, so it has to ask for activation before
  // the wait below can succeed.
  form.activateWindow();
  QVERIFY(WaitForState(form, Qt::WindowNoState));
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QTRY_COMPARE(form.frameGeometry().size(), kOuterSize);
}

QTEST_MAIN(ShowRequestTest)
#include "show_request_test.moc"
