#pragma once

#include <box2d/b2_math.h>

#include <cstddef>
#include <vector>

#include "platform/engine/Vec.h"

class b2Body;
class b2World;

namespace plat {

class Collider2D;
class ContactLayers;
class GameObject;
class Rigidbody2D;

// One object's Box2D body with the rigidbody that drives it (if any) and its colliders.
//
// How bodies are made, so that every two areas that touch really meet: Box2D makes contacts only
// when one of the two bodies is dynamic, so kinematic bodies are dynamic ones underneath (heavy,
// never pushed: see ContactRecorder::PreSolve), and an object whose areas have no rigidbody gets a
// kinematic body that follows its transform. A static body is made only for a Rigidbody2D that
// asks for one; it meets everything but other static bodies.
//
// Before each step it takes over what changed on the object (activation, switched colliders,
// outline and scale, a transform moved in code); after the step it hands what physics moved back
// to the object's transform. A body is made outside Box2D's broad phase and is let in by the
// proximity gate right before the step: at once, unless it is gated and nothing it meets is near
// (ProximityGate.h). An inactive object's body is out of the world whatever the gate says; back
// in, it is in the broad phase again unless the gate kept it out before.
class PhysicsBody {
 public:
  PhysicsBody(b2World& world, const ContactLayers& layers, GameObject& object);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  GameObject& Object() const { return object_; }
  bool Empty() const { return !rigidbody_ && colliders_.empty(); }

  // Returns false when the object already has a rigidbody (that one stays in charge).
  bool SetRigidbody(Rigidbody2D& rigidbody);
  void RemoveRigidbody(Rigidbody2D& rigidbody);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);

  // Returns true when Box2D will look for new pairs of overlapping areas before its next step
  // (an area was made, enabled or moved).
  bool SyncFromObject();
  // How the proximity gate treats the body this step (ProximityGate.h): absent (not made, or
  // inactive), always in Box2D's broad phase, or gated (let in only while something it can meet
  // is near): a kinematic body without velocity whose areas are all of kept-apart layers.
  enum class Gating { Absent, Always, Gated };
  Gating GatingNow() const;
  // Whether the gate keeps the body out of the broad phase (a new body waits until let in).
  bool Waiting() const { return waiting_; }
  // Returns true when the body came into the broad phase (it was out).
  bool LetIn();
  // Only for a gated body with no contact at all: it leaves without any contact ending.
  void KeepOut();
  bool HasContacts() const;
  const b2Body* Box2DBody() const { return body_; }

  // Called once the new pairs are known: a still kinematic body that has no contact rests (sleeps)
  // for the step, so that Box2D's solver skips it; so does a gated one whose contacts cannot push
  // it. It is woken when that no longer holds.
  void RestIfIdle();
  void SyncToObject();

  // Physics may push this body (only then do solid contacts push back).
  bool Pushable() const { return motion_ == Motion::Dynamic; }
  void ApplyVelocity();
  Vec2 Velocity() const;

  std::size_t slot = 0;  // place in the world's list

 private:
  enum class Motion { Dynamic, Kinematic, Static };

  bool Live() const;
  bool SolvingKeepsPose() const;
  bool ContactsGoOnWithoutIt() const;
  Motion WantedMotion() const;
  bool Create();
  void ApplyMotion();
  float Density() const;  // of this body's areas
  bool SyncColliders();
  bool SyncCollider(Collider2D& collider, Vec2 scale);
  void SyncLayer(const Collider2D& collider);
  void DropFixture(Collider2D& collider);
  void FollowTransform(bool reshaped);

  b2World& world_;
  const ContactLayers& layers_;
  GameObject& object_;
  Rigidbody2D* rigidbody_ = nullptr;
  std::vector<Collider2D*> colliders_;
  b2Body* body_ = nullptr;
  Motion motion_ = Motion::Static;
  // The pose last taken from or given to the object, in object terms and in body terms.
  Vec2 objectPosition_{};
  float objectRotation_ = 0.0f;
  b2Vec2 bodyPosition_{0.0f, 0.0f};
  float bodyAngle_ = 0.0f;
  bool movedInBroadPhase_ = false;
  bool waiting_ = true;
};

}  // namespace plat
