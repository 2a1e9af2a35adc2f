/*
 * Keeps the signal state in two process-wide variables, because a handler gets no object to work
 * on; the classes only install the handler and set or clear those variables.
 */
#include "app/QuitSignals.h"

#include <unistd.h>

namespace app {
namespace {

volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t endAtOnceWith = -1;

extern "C" void NoteQuitSignal(int) {
  received = 1;
  // _exit may be called from a handler, unlike exit; it runs no destructors or atexit functions.
  if (endAtOnceWith >= 0) _exit(endAtOnceWith);
}

void Catch(int signal, struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  // System calls that can be restarted carry on after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, &previous);
}

}  // namespace

QuitSignals::QuitSignals() {
  Catch(SIGHUP, hangUp_);
  Catch(SIGTERM, terminate_);
  Catch(SIGINT, interrupt_);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGHUP, &hangUp_, nullptr);
  sigaction(SIGTERM, &terminate_, nullptr);
  sigaction(SIGINT, &interrupt_, nullptr);
}

bool QuitSignals::Received() { return received != 0; }

QuitSignals::EndAtOnce::EndAtOnce(int exitCode) { endAtOnceWith = exitCode; }

QuitSignals::EndAtOnce::~EndAtOnce() { endAtOnceWith = -1; }

}  // namespace app
