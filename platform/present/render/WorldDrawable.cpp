/*
 * Hands each drawable to the engine's Renderer when it is created, and reads from its object
 * whether it draws and at what z it sorts.
 */
#include "platform/present/render/WorldDrawable.h"

#include "platform/engine/Engine.h"
#include "platform/present/render/Renderer.h"

namespace plat {

void WorldDrawable::OnCreate() { engine().System<Renderer>().AddDrawable(*this); }

bool WorldDrawable::DrawsNow() const {
  const GameObject& object = gameObject();
  return Enabled() && object.ActiveInHierarchy() && !object.PendingRemoval() && Shown();
}

float WorldDrawable::Depth() const { return gameObject().WorldPosition().z; }

}  // namespace plat
