// SPDX-License-Identifier: MIT

// Turns SIGTERM, SIGINT and SIGHUP, the way logout, shutdown and the terminal
// end a Linux program, into an orderly end of the event loop.
#ifndef NEXTYEAR_FORMS_QT_TERMINATION_SIGNALS_H_
#define NEXTYEAR_FORMS_QT_TERMINATION_SIGNALS_H_

#include <QObject>

class QSocketNotifier;

namespace forms {

// While an object exists, each of those signals ends every running event
// loop, modal ones included, once the event being handled is done, with
// exit code 0. One object at a time; it is meant to be a child of the
// application object, so that it goes with the toolkit.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent);
  ~TerminationSignals() override;

 private:
  void Terminate();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace forms

#endif  // NEXTYEAR_FORMS_QT_TERMINATION_SIGNALS_H_
