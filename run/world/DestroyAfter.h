#pragma once

#include "platform/engine/Component.h"

namespace game {

// Removes its object a set time after a flag is raised, or at once when it drops below a height.
class DestroyAfter : public plat::Component {
 public:
  bool AfterXSecond = false;      // set in the scene
  int XSecond = 0;                // seconds of game time
  bool BelowThisDistance = false; // set in the scene
  float Distance = 0.0f;          // a height

  void OnUpdate() override;

 private:
  bool removalAsked_ = false;
};

}  // namespace game
