/*
 * Listens to Box2D during a step, storing begun contacts as ids and switching off the response
 * between bodies that are not pushable.
 */
#include "platform/physics/ContactRecorder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsBody.h"

namespace plat {
namespace {

ContactSide SideOf(b2Fixture& fixture) {
  // PhysicsBody::SyncCollider stores a Collider2D pointer here, so the cast must name that same
  // type.
  const auto& collider = *reinterpret_cast<const Collider2D*>(fixture.GetUserData().pointer);
  return {collider.gameObject().Id(), collider.Serial()};
}

const PhysicsBody& BodyOf(b2Fixture& fixture) {
  return *reinterpret_cast<const PhysicsBody*>(fixture.GetBody()->GetUserData().pointer);
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  events_.push_back({SideOf(a), SideOf(b), a.IsSensor() || b.IsSensor()});
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
  // Kinematic and static bodies meet (and report) but neither gives way.
  if (!BodyOf(*contact->GetFixtureA()).Pushable() && !BodyOf(*contact->GetFixtureB()).Pushable()) {
    // Box2D enables a contact again at each update, so this has to be repeated every time PreSolve
    // runs.
    contact->SetEnabled(false);
  }
}

}  // namespace plat
