// SPDX-License-Identifier: MIT

#include "forms/platform/posix/termination_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace forms::platform {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do next to nothing, so it only writes a byte that the
// event loop reads (the self-pipe pattern). The writing end does not block:
// signals that come faster than the loop reads them, or while it no longer
// reads, would otherwise fill the socket and stop the process in the
// handler. A full socket already says that a signal came.
int signal_sockets[2] = {-1, -1};

extern "C" void WriteSignal(int) {
  const int interrupted_errno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signal_sockets[0], &byte, 1);
  errno = interrupted_errno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_sockets) !=
      0) {
    std::fputs("termination signals are not handled: no socket pair\n", stderr);
    signal_sockets[0] = signal_sockets[1] = -1;
    return;
  }
  ::fcntl(signal_sockets[0], F_SETFL,
          ::fcntl(signal_sockets[0], F_GETFL) | O_NONBLOCK);
  struct sigaction action = {};
  action.sa_handler = WriteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (signal_sockets[1] < 0) return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
  ::close(signal_sockets[0]);
  ::close(signal_sockets[1]);
  signal_sockets[0] = signal_sockets[1] = -1;
}

int TerminationSignals::Descriptor() const { return signal_sockets[1]; }

void TerminationSignals::Acknowledge() {
  char byte = 0;
  [[maybe_unused]] const ssize_t read = ::read(signal_sockets[1], &byte, 1);
}

}  // namespace forms::platform
