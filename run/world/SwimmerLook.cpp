/*
 * Both calls use the sprite renderer that GetComponentInChildren returns; without one, Tint does
 * nothing and Visible answers false.
 */
#include "run/world/SwimmerLook.h"

#include "platform/engine/GameObject.h"
#include "platform/present/render/SpriteRenderer.h"

namespace game {

void SwimmerLook::Tint(plat::GameObject& thing, plat::Color color) {
  if (auto* sprite = thing.GetComponentInChildren<plat::SpriteRenderer>()) sprite->color = color;
}

bool SwimmerLook::Visible(const plat::GameObject& thing) {
  const auto* sprite = thing.GetComponentInChildren<plat::SpriteRenderer>();
  return sprite && sprite->visible && sprite->Enabled() && thing.ActiveInHierarchy();
}

}  // namespace game
