#pragma once

namespace plat {

// Keeps a window's frames from coming faster than the display shows them. Presenting a frame does
// not always wait for the display, even when the drawing device says it does (SDL's software
// renderer, and software rasterisers, report vertical sync and present at once), and a loop that
// does not wait draws hundreds of frames a second that nobody sees. So the loop asks after each
// frame how long to sleep: until one refresh after the previous frame's start. Frames that the
// display already paces end about then and do not sleep; a frame that ran late does not sleep and
// the pace starts again from it, so that no burst of short frames makes up for it.
class FramePacer {
 public:
  // `refreshSeconds`: one refresh of the display.
  explicit FramePacer(double refreshSeconds) : refresh_(refreshSeconds) {}

  // The seconds to sleep before the next frame, asked at `now` (seconds on a steady clock) when a
  // frame's work and its presenting are done.
  double WaitAfterFrame(double now);

 private:
  double refresh_;
  double nextStart_ = 0.0;
  bool started_ = false;
};

}  // namespace plat
