#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace game {

// Glides its object straight at `attacPos` at `speed` units per second of game time, landing
// exactly on it instead of overshooting; the object stays at z = 0.
class AutoAim : public plat::Component {
 public:
  float speed = 5.0f;
  plat::ObjectRef attacPos;

  void OnUpdate() override;
};

}  // namespace game
