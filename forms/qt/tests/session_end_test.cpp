// SPDX-License-Identifier: MIT

// The end of the session, in each way a Linux desktop gives it, reaches the
// layer as the session's end, and the backend leaves ending the event loop
// to the layer.
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "forms/widgetset.h"

namespace {

// The layer's side: it ends the loop it was given when it hears of the end.
class Owner : public forms::ApplicationOwner {
 public:
  void SessionEnded() override {
    ++reports;
    if (loop) loop->exit(kEndedByTheLayer);
  }

  static constexpr int kEndedByTheLayer = 3;
  int reports = 0;
  QEventLoop* loop = nullptr;
};

Owner owner;

}  // namespace

class SessionEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { forms::widgetset::StartToolkit(owner, ""); }
  void reportedToTheLayer_data();
  void reportedToTheLayer();
};

Q_DECLARE_METATYPE(std::function<void()>)

void SessionEndTest::reportedToTheLayer_data() {
  QTest::addColumn<std::function<void()>>("end");
  // A session manager's die message, which Qt turns into this request.
  QTest::newRow("the session manager asks the application to quit")
      << std::function<void()>([] {
           QEvent quit(QEvent::Quit);
           QCoreApplication::sendEvent(qApp, &quit);
         });
  struct SignalRow {
    const char* rule;
    int signal;
  };
  const SignalRow rows[] = {
      {"SIGTERM, as logout and shutdown send it", SIGTERM},
      {"SIGINT, from the terminal", SIGINT},
      {"SIGHUP, the terminal closed", SIGHUP}};
  for (const SignalRow& row : rows) {
    const int signal = row.signal;
    QTest::newRow(row.rule)
        << std::function<void()>([signal] { std::raise(signal); });
  }
}

void SessionEndTest::reportedToTheLayer() {
  QFETCH(std::function<void()>, end);
  owner.reports = 0;
  QEventLoop loop;
  owner.loop = &loop;
  QTimer::singleShot(0, &loop, end);
  // Only for a report that never comes.
  QTimer::singleShot(10000, &loop, [&loop] { loop.exit(-1); });
  const int code = loop.exec();
  owner.loop = nullptr;
  QCOMPARE(owner.reports, 1);
  // Had the backend ended the loops itself, they would have ended with its
  // own code.
  QCOMPARE(code, Owner::kEndedByTheLayer);
}

QTEST_MAIN(SessionEndTest)
#include "session_end_test.moc"
