#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace app {

// The window's frames, one line each, for measuring how smooth play is (scripts/bench-game):
// "LENGTH_MS WORK_MS SCENE ENDED_MS", where the length runs from the frame's start to the next
// one's (the wait for the display included), the work is the frame's own steps, drawing and
// presenting, and ENDED_MS is the wall-clock time its work ended at, in Unix milliseconds (so the
// first line tells how long after a program's start its first frame was on the screen).
class FrameLog {
 public:
  // Writes nothing when `file` is empty; a file that cannot be made is said on stderr.
  explicit FrameLog(const std::string& file);

  void Frame(double lengthSeconds, double workSeconds, std::string_view scene, double endedUnixSeconds);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace app
