/*
 * Keeps the set velocity in velocity_ as well as passing it to the body, so Velocity can answer
 * while there is no body.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace plat {

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->ApplyVelocity();
}

Vec2 Rigidbody2D::Velocity() const {
  if (bodyType == BodyType::Static) return {};
  return body_ ? body_->Velocity() : velocity_;
}

void Rigidbody2D::OnCreate() { engine().System<PhysicsWorld>().Attach(*this); }

void Rigidbody2D::OnDestroy() {
  // Detach dereferences body_, so it needs one.
  if (body_) engine().System<PhysicsWorld>().Detach(*this);
}

}  // namespace plat
