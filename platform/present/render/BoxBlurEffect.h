#pragma once

#include "platform/engine/Component.h"

namespace plat {

// A full-screen box blur of the world, on the object of the Camera that draws (the paused run
// behind its panel). The world is shrunk by 2^downsample, blurred `iterations` times and drawn back;
// 0 iterations at downsample 0 is no blur at all. The controls drawn over the world stay sharp.
class BoxBlurEffect : public Component {
 public:
  int iterations = 0;
  int downsample = 0;
  // Set while nothing in the world changes how it looks (the game is stopped behind a panel): the
  // world is then drawn and blurred once, and later frames show that blurred picture again. It is
  // made anew when a world object comes or goes, the camera or the screen size changes, or the
  // blur does.
  bool stillWorld = false;

  bool Blurs() const { return Enabled() && (iterations > 0 || downsample > 0); }
};

}  // namespace plat
