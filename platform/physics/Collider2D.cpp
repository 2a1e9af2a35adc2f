/*
 * Ties a collider to the physics world for its lifetime.
 */
#include "platform/physics/Collider2D.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace plat {

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  OutlineChanged();
}

void Collider2D::OnCreate() { engine().System<PhysicsWorld>().Attach(*this); }

void Collider2D::OnDestroy() {
  // Null when no PhysicsBody holds this collider, leaving nothing to detach.
  if (body_) engine().System<PhysicsWorld>().Detach(*this);
}

}  // namespace plat
