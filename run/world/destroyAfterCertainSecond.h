#pragma once

#include "platform/engine/Component.h"

namespace game {

// Removes its object a set number of game seconds after it first runs (effects, stray bullets).
class destroyAfterCertainSecond : public plat::Component {
 public:
  destroyAfterCertainSecond();

  float Second = 0.0f;  // set in the scene

  void OnStart() override;
};

}  // namespace game
