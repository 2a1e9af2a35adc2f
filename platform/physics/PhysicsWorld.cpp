#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_contact_manager.h>

#include <span>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace plat {
namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

const Collider2D* FindCollider(const GameObject& object, std::uint64_t serial) {
  for (const auto& component : object.Components()) {
    const auto* collider = dynamic_cast<const Collider2D*>(component.get());
    if (collider && collider->Serial() == serial) return collider;
  }
  return nullptr;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : world_({gravity.x, gravity.y}) {
  world_.SetContactListener(&recorder_);
  world_.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec2 gravity) { world_.SetGravity({gravity.x, gravity.y}); }

Vec2 PhysicsWorld::Gravity() const { return {world_.GetGravity().x, world_.GetGravity().y}; }

std::size_t PhysicsWorld::BodyCount() const { return static_cast<std::size_t>(world_.GetBodyCount()); }

void PhysicsWorld::FixedStep(Engine& engine, double seconds) {
  bool newPairs = false;
  for (const auto& body : bodies_) newPairs = body->SyncFromObject() || newPairs;
  // With every pose and area of the step in place, and before any pair is looked for.
  newPairs = gate_.Update(bodies_) || newPairs;
  // Box2D pairs up areas that were made or moved first thing in its step. Making that same call
  // here, at the same point (the step then finds nothing left to pair), lets each body know all
  // its contacts before the step, so that those with none can rest. The world hands its contact
  // manager out read-only, but the manager is the world's own, not a constant.
  if (newPairs) const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
  for (const auto& body : bodies_) body->RestIfIdle();
  world_.Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
  for (const auto& body : bodies_) body->SyncToObject();
  DeliverContacts(engine);
}

void PhysicsWorld::Attach(Rigidbody2D& rigidbody) {
  PhysicsBody& body = BodyOf(rigidbody.gameObject());
  if (!body.SetRigidbody(rigidbody))
    Log("a second Rigidbody2D on " + rigidbody.gameObject().Name() + " is ignored");
}

void PhysicsWorld::Detach(Rigidbody2D& rigidbody) {
  PhysicsBody& body = *rigidbody.body_;
  body.RemoveRigidbody(rigidbody);
  ReleaseIfEmpty(body);
}

void PhysicsWorld::Attach(Collider2D& collider) {
  collider.serial_ = nextColliderSerial_++;
  BodyOf(collider.gameObject()).AddCollider(collider);
}

void PhysicsWorld::Detach(Collider2D& collider) {
  PhysicsBody& body = *collider.body_;
  body.RemoveCollider(collider);
  ReleaseIfEmpty(body);
}

PhysicsBody& PhysicsWorld::BodyOf(GameObject& object) {
  auto [entry, added] = byObject_.try_emplace(object.Id(), nullptr);
  if (added) {
    bodies_.push_back(std::make_unique<PhysicsBody>(world_, layers_, object));
    bodies_.back()->slot = bodies_.size() - 1;
    entry->second = bodies_.back().get();
  }
  return *entry->second;
}

void PhysicsWorld::ReleaseIfEmpty(PhysicsBody& body) {
  if (!body.Empty()) return;
  byObject_.erase(body.Object().Id());
  const std::size_t slot = body.slot;
  std::swap(bodies_[slot], bodies_.back());
  bodies_[slot]->slot = slot;
  bodies_.pop_back();
}

void PhysicsWorld::DeliverContacts(Engine& engine) {
  meetings_.Gather(recorder_.Events());
  recorder_.Clear();
  for (std::size_t i = 0; i < meetings_.Count(); ++i) {
    const std::span<const ContactEvent> contacts = meetings_.Contacts(i);
    // Which kinds of contact the meeting holds, as it stands when its turn comes.
    bool trigger = false;
    bool collision = false;
    for (const ContactEvent& contact : contacts) {
      if (!Listener(engine, contact.a) || !Listener(engine, contact.b)) continue;
      (contact.trigger ? trigger : collision) = true;
    }
    const std::uint64_t a = meetings_.First(i);
    const std::uint64_t b = meetings_.Second(i);
    for (const bool kind : {true, false}) {
      if (!(kind ? trigger : collision)) continue;
      Tell(engine, a, b, kind);
      Tell(engine, b, a, kind);
    }
  }
}

GameObject* PhysicsWorld::Listener(Engine& engine, const ContactSide& side) {
  GameObject* object = engine.FindById(side.object);
  if (!object || object->PendingRemoval() || !object->ActiveInHierarchy()) return nullptr;
  const Collider2D* collider = FindCollider(*object, side.collider);
  return collider && collider->Enabled() ? object : nullptr;
}

void PhysicsWorld::Tell(Engine& engine, std::uint64_t receiver, std::uint64_t other, bool trigger) {
  const GameObject* listener = engine.FindById(receiver);
  if (!listener) return;
  // Components added by a handler wait for the next contact.
  const std::size_t count = listener->Components().size();
  for (std::size_t i = 0; i < count; ++i) {
    // Objects are looked up again each time: a handler that replaces the scene takes them away.
    listener = engine.FindById(receiver);
    GameObject* otherObject = engine.FindById(other);
    if (!listener || !otherObject) return;
    // Switched-off components hear too: a swimmer whose motion has stopped still reacts.
    Component& component = *listener->Components()[i];
    if (trigger) {
      component.OnTriggerEnter(*otherObject);
    } else {
      component.OnCollisionEnter(*otherObject);
    }
  }
}

}  // namespace plat
