/*
 * Steps the object towards its target by speed times frame time, and leaves it in place without a
 * target.
 */
#include "run/weapons/AutoAim.h"

#include "platform/engine/GameObject.h"
#include "run/weapons/MoveTowards.h"

namespace game {

void AutoAim::OnUpdate() {
  const auto* aim = attacPos.Get();
  if (!aim) return;
  const plat::Vec2 next =
      MoveTowards(gameObject().WorldPosition().xy(), aim->WorldPosition().xy(), speed * time().DeltaTime());
  gameObject().SetWorldPosition({next.x, next.y, 0.0f});
}

}  // namespace game
