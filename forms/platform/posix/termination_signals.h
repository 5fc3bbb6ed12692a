// SPDX-License-Identifier: MIT

// Turns SIGTERM, SIGINT and SIGHUP, the way logout, shutdown and the terminal
// end a Linux program, into a descriptor that becomes readable, which a
// toolkit's event loop watches and reports as the end of the session.
#ifndef NEXTYEAR_FORMS_PLATFORM_POSIX_TERMINATION_SIGNALS_H_
#define NEXTYEAR_FORMS_PLATFORM_POSIX_TERMINATION_SIGNALS_H_

namespace forms::platform {

// While an object exists, each of those signals makes Descriptor() readable
// instead of ending the process, also before anything watches it: what a
// signal wrote waits there. Destroying it gives the signals their default
// action again. One object at a time.
class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // The descriptor to watch for reading; -1 when the system gave none, and
  // the signals then keep their default action.
  int Descriptor() const;

  // Takes what one signal wrote, so that the descriptor is quiet again.
  // Call it once each time Descriptor() is readable.
  void Acknowledge();
};

}  // namespace forms::platform

#endif  // NEXTYEAR_FORMS_PLATFORM_POSIX_TERMINATION_SIGNALS_H_
