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

  bool Blurs() const { return Enabled() && (iterations > 0 || downsample > 0); }
};

}  // namespace plat
