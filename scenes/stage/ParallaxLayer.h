#pragma once

#include "platform/engine/Component.h"

namespace scenes {

// One tile of a stage's backdrop layer, drifting left at the layer's share of the swim speed and
// put back at the far right once it has passed off the left, so that a row of tiles never ends.
// Runs on game time: the backdrop stands still while the game does.
class ParallaxLayer : public plat::Component {
 public:
  float speed = 1.0f;       // world units per second
  float tileWidth = 20.0f;  // the distance between two tiles of the row
  int tiles = 3;            // how many tiles the row has

  void OnUpdate() override;
};

}  // namespace scenes
