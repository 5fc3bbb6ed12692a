// SPDX-License-Identifier: MIT

// The error display on a desktop of two screens: the box opens on the screen
// of the window that was active, blocks it, and gives it back its activation.
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/qt/error_box.h"
#include "forms/qt/widget.h"

// Shows an error while a form's window is active on a given screen, and checks where the box opens
// and what is active afterwards. ShowException returns only once its modal box is closed, so a
// timer queued beforehand inspects the box from within and accepts it. The rows index the screen
// list, which initTestCase requires to hold two.
class ShowExceptionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void opensOnTheActiveWindowsScreen_data();
  void opensOnTheActiveWindowsScreen();
};

void ShowExceptionTest::initTestCase() {
  forms::Application->Initialize();
  QCOMPARE(QGuiApplication::screens().size(), 2);
}

void ShowExceptionTest::opensOnTheActiveWindowsScreen_data() {
  QTest::addColumn<int>("screen");
  QTest::newRow("first screen") << 0;
  QTest::newRow("second screen") << 1;
}

void ShowExceptionTest::opensOnTheActiveWindowsScreen() {
  QFETCH(int, screen);
  QScreen* target = QGuiApplication::screens().at(screen);
  forms::TForm form;
  form.SetOuterSize({250, 108});
  QWidget* window = forms::Widget(form);
  window->setScreen(target);
  window->move(target->geometry().topLeft() + QPoint(40, 40));
  window->show();
  window->activateWindow();
  // Activation arrives asynchronously, and the box's screen depends on which window is active.
  QVERIFY(QTest::qWaitForWindowActive(window));

  QString box_screen;
  QRect box_geometry;
  QString caption;
  QTimer::singleShot(0, [&] {
    auto* box =
        qobject_cast<forms::ErrorBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    // Copied out while the box is open, to be compared after ShowException has returned.
    box_screen = box->screen()->name();
    box_geometry = box->frameGeometry();
    caption = box->windowTitle();
    box->accept();
  });
  forms::Application->ShowException("Something went wrong");

  QCOMPARE(box_screen, target->name());
  QVERIFY(target->availableGeometry().contains(box_geometry));
  QCOMPARE(caption, QString::fromStdString(forms::Application->Title()));
  // Polled, since the window system hands activation back in its own time.
  QTRY_VERIFY(window->isActiveWindow());
}

QTEST_MAIN(ShowExceptionTest)
#include "show_exception_test.moc"
