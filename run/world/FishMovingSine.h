#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace game {

// Moves a swimmer back and forth between two edges with the straight swimmers' wobble.
class FishMovingSine : public plat::Component {
 public:
  float LeftEdge = -4.0f;
  float RightEdge = 7.0f;
  float moveSpeed = 5.0f;
  float frequency = 20.0f;
  float magnitude = 0.5f;
  bool facingRight = true;
  plat::Vec3 pos{};
  plat::Vec2 localScale{1.0f, 1.0f};
  int attackCount = 0;  // a diagnostic count, written to the log on every leftward frame
  bool move = true;     // false: the swimmer stands still

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
