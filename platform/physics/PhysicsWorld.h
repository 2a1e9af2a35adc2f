#pragma once

#include <box2d/b2_world.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Vec.h"
#include "platform/physics/ContactLayers.h"
#include "platform/physics/ContactMeetings.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/ProximityGate.h"

namespace plat {

class Collider2D;
class Rigidbody2D;

// The 2D physics of the scene, in metres (world units), stepped once per fixed step. Each step:
// bodies take over their objects' changes, the proximity gate lets in what came near, Box2D
// steps, moved bodies move their objects, then the contacts that began are told to both objects:
// OnTriggerEnter when one side is a trigger area, OnCollisionEnter otherwise, on every component
// of the object, switched off or not, each with the other object. How bodies are made so that
// every two touching areas meet: PhysicsBody.h.
//
// One meeting per pair of objects and step: the contacts that began between the same two objects
// in one step (an object with a solid area and a trigger area of the same outline touches with
// both at once) are told together, each kind once, trigger first, to the object made first first.
// A step's meetings are told in the order of their objects' making (by the first object made,
// then the other), not in the order Box2D happened to find them. Handlers may remove, deactivate
// or switch off anything. A meeting is told to both sides or to neither: it is dropped when, as
// its turn comes, either object is gone, pending removal or inactive, or the colliders of each of
// its contacts are switched off. What its own handlers do counts from the next meeting on, so both
// objects of one meeting hear all of it (a rocket exploding on a swimmer and the swimmer it
// kills both act, whichever is told first).
// Areas meet by layer (Collider2D::layer, ContactLayers.h): two areas of layers told not to meet
// never touch.
// Bodies never sleep as Box2D would put them to sleep: a resting body moved by its transform must
// still report. Only a still kinematic body that has no contact at all (or, if gated, no contact
// that could push it) rests for a step, which changes nothing but the work (PhysicsBody::RestIfIdle).
// A crowd moved by transform on a layer kept apart from itself costs about what each of its things
// costs alone: such a body stays out of Box2D's broad phase (and its solver) until an area it can
// meet comes near, which also changes nothing but the work (ProximityGate.h).
class PhysicsWorld final : public EngineSystem {
 public:
  // No gravity by default: the game moves its things by transform and velocity.
  explicit PhysicsWorld(Vec2 gravity = {});
  ~PhysicsWorld() override;

  // Whether areas of layers a and b meet (Collider2D::layer); every two layers do until told.
  void SetLayersMeet(int a, int b, bool meet) { layers_.SetMeet(a, b, meet); }
  bool LayersMeet(int a, int b) const { return layers_.Meet(a, b); }

  void SetGravity(Vec2 gravity);
  Vec2 Gravity() const;
  // Bodies in the Box2D world (one per object with colliders or a rigidbody).
  std::size_t BodyCount() const;
  // Of those, the ones the proximity gate kept out of Box2D's broad phase in the last step.
  std::size_t WaitingBodyCount() const { return gate_.Waiting(); }

  void FixedStep(Engine& engine, double seconds) override;

  // Used by the physics components.
  void Attach(Rigidbody2D& rigidbody);
  void Detach(Rigidbody2D& rigidbody);
  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);

 private:
  PhysicsBody& BodyOf(GameObject& object);
  void ReleaseIfEmpty(PhysicsBody& body);
  void DeliverContacts(Engine& engine);
  static GameObject* Listener(Engine& engine, const ContactSide& side);
  static void Tell(Engine& engine, std::uint64_t receiver, std::uint64_t other, bool trigger);

  ContactLayers layers_;
  ContactRecorder recorder_;
  ContactMeetings meetings_;
  ProximityGate gate_;
  b2World world_;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::unordered_map<std::uint64_t, PhysicsBody*> byObject_;
  std::uint64_t nextColliderSerial_ = 1;
};

}  // namespace plat
