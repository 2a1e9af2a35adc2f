#pragma once

#include <cstdint>

namespace app {

// The step a window's or page's frame gives the engine, in whole replay units (1/60000 s), so
// that the frame can be played again exactly. A frame that took about one refresh of the display
// (within a tenth of one) is given exactly one refresh; any other is rounded to the unit. What was
// rounded away is carried into the next frame, so game time keeps to the wall clock within a tenth
// of a frame. Frames held to the display's refresh then step evenly, and a replay counts them
// instead of writing each. It rounds whether or not the run is recorded, so recording changes nothing.
class FrameStepRounder {
 public:
  explicit FrameStepRounder(double refreshSeconds);

  // The step for a frame that measured `seconds`.
  double Next(double seconds);

 private:
  double refreshUnits_;
  double carried_ = 0.0;
};

}  // namespace app
