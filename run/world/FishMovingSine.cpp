/*
 * The base point pos is compared with the two edges to choose a direction, then SwimStroke moves
 * it and places the swimmer.
 */
#include "run/world/FishMovingSine.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "run/world/SwimStroke.h"

namespace game {

void FishMovingSine::OnStart() {
  pos = transform().position;
  localScale = transform().scale;
}

void FishMovingSine::OnUpdate() {
  if (!move) return;
  // Between the edges the last direction is kept. With RightEdge at 7, a base at 7.05 turns left
  // and stays so until it falls below LeftEdge.
  if (pos.x < LeftEdge) {
    facingRight = true;
  } else if (pos.x > RightEdge) {
    facingRight = false;
  }
  transform().scale = localScale;
  if (!facingRight) {
    if (pos.x == LeftEdge) ++attackCount;
    plat::Log(std::to_string(attackCount));
  }
  SwimStroke{moveSpeed, frequency, magnitude}.Swim(gameObject(), pos, facingRight);
}

}  // namespace game
