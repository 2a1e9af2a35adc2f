#pragma once

#include <cstdint>

namespace app {

// Rounds each measured frame step to a whole replay unit (1/60000 s), carrying what was rounded
// away into the next frame, so that a window's or page's frames can be played again exactly and
// game time still keeps to the wall clock. It rounds whether or not the run is recorded, so that
// recording changes nothing.
class FrameStepRounder {
 public:
  // The step the engine is given for a frame that measured `seconds`.
  double Next(double seconds);

 private:
  double carried_ = 0.0;
};

}  // namespace app
