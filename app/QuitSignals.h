#pragma once

#include <csignal>

namespace app {

// SIGHUP (the terminal closed), SIGTERM and SIGINT end the game the way closing its window does:
// the runner's loop sees Received() at its next frame, stops, and the game's quit steps run (the
// save is written with its fresh open time). While an object of this class lives, those signals
// only set the flag; the earlier handlers come back when it ends.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  static bool Received();

  // While one lives, a quit signal ends the process at once with `exitCode`: for the moments when
  // no loop can see the flag (a message box waits for its button) and there is nothing to save.
  class EndAtOnce {
   public:
    explicit EndAtOnce(int exitCode);
    ~EndAtOnce();
    EndAtOnce(const EndAtOnce&) = delete;
    EndAtOnce& operator=(const EndAtOnce&) = delete;
  };

 private:
  struct sigaction hangUp_ {};
  struct sigaction terminate_ {};
  struct sigaction interrupt_ {};
};

}  // namespace app
