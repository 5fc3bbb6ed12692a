// SPDX-License-Identifier: MIT

#include "forms/qt/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <csignal>

namespace forms {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do next to nothing, so it only writes a byte that the
// event loop reads (the self-pipe pattern).
int signal_sockets[2] = {-1, -1};

extern "C" void WriteSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signal_sockets[0], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_sockets) !=
      0) {
    qWarning("termination signals are not handled: no socket pair");
    return;
  }
  notifier_ =
      new QSocketNotifier(signal_sockets[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this,
          &TerminationSignals::Terminate);

  struct sigaction action = {};
  action.sa_handler = WriteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
  ::close(signal_sockets[0]);
  ::close(signal_sockets[1]);
  signal_sockets[0] = signal_sockets[1] = -1;
}

void TerminationSignals::Terminate() {
  char byte = 0;
  [[maybe_unused]] const ssize_t read = ::read(signal_sockets[1], &byte, 1);
  // exit() rather than quit(): quit() asks the windows, which may refuse,
  // and would let an open modal box return as if OK had been pressed.
  QCoreApplication::exit(0);
}

}  // namespace forms
