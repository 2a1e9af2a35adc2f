#include "platform/physics/PhysicsBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactLayers.h"
#include "platform/physics/Rigidbody2D.h"

namespace plat {
namespace {

constexpr float kDensity = 1.0f;
// Heavy enough that a dynamic body bounces off a kinematic one as off a wall.
constexpr float kKinematicDensity = 1e6f;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
float Radians(float degrees) { return degrees * (b2_pi / 180.0f); }
float Degrees(float radians) { return radians * (180.0f / b2_pi); }
// Box2D aborts on a pose that is not a number; such a pose is a fault of the game, not of physics.
bool Finite(Vec3 position, float rotation) {
  return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(rotation);
}

bool NegativeZero(float value) { return value == 0.0f && std::signbit(value); }
bool SameBits(float a, float b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

PhysicsBody::PhysicsBody(b2World& world, const ContactLayers& layers, GameObject& object)
    : world_(world), layers_(layers), object_(object) {}

PhysicsBody::~PhysicsBody() {
  if (body_) world_.DestroyBody(body_);
}

bool PhysicsBody::SetRigidbody(Rigidbody2D& rigidbody) {
  if (rigidbody_) return false;
  rigidbody_ = &rigidbody;
  rigidbody.body_ = this;
  return true;
}

void PhysicsBody::RemoveRigidbody(Rigidbody2D& rigidbody) {
  if (rigidbody_ == &rigidbody) rigidbody_ = nullptr;
  rigidbody.body_ = nullptr;
}

void PhysicsBody::AddCollider(Collider2D& collider) {
  colliders_.push_back(&collider);
  collider.body_ = this;
}

void PhysicsBody::RemoveCollider(Collider2D& collider) {
  DropFixture(collider);
  std::erase(colliders_, &collider);
  collider.body_ = nullptr;
}

// A body without a rigidbody moves only with its transform: its own velocity is none.
void PhysicsBody::ApplyVelocity() {
  if (body_ && motion_ != Motion::Static) body_->SetLinearVelocity(ToBox2D(rigidbody_ ? rigidbody_->velocity_ : Vec2{}));
}

Vec2 PhysicsBody::Velocity() const {
  if (body_ && motion_ == Motion::Dynamic)
    return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
  return rigidbody_ ? rigidbody_->velocity_ : Vec2{};
}

bool PhysicsBody::Live() const {
  if (!object_.ActiveInHierarchy()) return false;
  return !rigidbody_ || (rigidbody_->Enabled() && rigidbody_->simulated);
}

// Areas without a rigidbody belong to things the game moves by their transform (swimmers, pickups,
// the shield on the fish): kinematic, so that they meet every other area, each other included.
PhysicsBody::Motion PhysicsBody::WantedMotion() const {
  if (!rigidbody_) return Motion::Kinematic;
  switch (rigidbody_->bodyType) {
    case BodyType::Dynamic: return Motion::Dynamic;
    case BodyType::Kinematic: return Motion::Kinematic;
    case BodyType::Static: return Motion::Static;
  }
  return Motion::Static;
}

float PhysicsBody::Density() const { return motion_ == Motion::Kinematic ? kKinematicDensity : kDensity; }

// An inactive body is out of the world; a live one is in Box2D's broad phase unless it waits at
// the gate. Box2D keeps a body's areas, pose and motion while it is out, so they are brought up to
// date all the same.
bool PhysicsBody::SyncFromObject() {
  movedInBroadPhase_ = false;
  const bool live = Live();
  if (!body_ && !(live && Create())) return false;
  const bool inBroadPhase = live && !waiting_;
  if (body_->IsEnabled() != inBroadPhase) {
    body_->SetEnabled(inBroadPhase);
    movedInBroadPhase_ = inBroadPhase;
  }
  if (!live) return movedInBroadPhase_;
  ApplyMotion();
  FollowTransform(SyncColliders());
  return movedInBroadPhase_ && inBroadPhase;
}

PhysicsBody::Gating PhysicsBody::GatingNow() const {
  if (!body_ || !Live()) return Gating::Absent;
  // A body the solver moves (a velocity, or pushed as a dynamic one) must be stepped.
  const bool still = motion_ == Motion::Kinematic && (!rigidbody_ || rigidbody_->velocity_ == Vec2{});
  // A body without areas has nothing in the broad phase to keep out.
  if (!still || body_->GetFixtureList() == nullptr) return Gating::Always;
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if ((fixture->GetFilterData().categoryBits & ~layers_.KeptApart()) != 0) return Gating::Always;
  }
  return Gating::Gated;
}

bool PhysicsBody::LetIn() {
  waiting_ = false;
  if (body_->IsEnabled()) return false;
  body_->SetEnabled(true);
  return true;
}

void PhysicsBody::KeepOut() {
  waiting_ = true;
  body_->SetEnabled(false);
}

bool PhysicsBody::HasContacts() const { return body_->GetContactList() != nullptr; }

// Resting only saves work. A body rests only when Box2D's solver would leave it exactly where
// it is (no velocity, no contact to push it, and its pose comes back bit for bit), and the world
// pairs up the step's moves before bodies rest, so a body with no contact has nothing to update.
// Pairs that come later in the step come from bodies that physics moved, which are awake, and
// Box2D updates a contact when either body is.
void PhysicsBody::RestIfIdle() {
  if (!body_ || !body_->IsEnabled() || motion_ != Motion::Kinematic) return;
  const bool still = body_->GetLinearVelocity() == b2Vec2_zero && body_->GetAngularVelocity() == 0.0f;
  const bool idle = still && ContactsGoOnWithoutIt() && SolvingKeepsPose();
  if (body_->IsAwake() == idle) body_->SetAwake(!idle);
}

// A gated body may also rest beside what it touches, as long as the other body stays awake (Box2D
// updates a contact only while one of its bodies is awake and not static) and the contact cannot
// push it (one side a trigger, or the other body not pushed by physics either, whose contacts are
// switched off as they touch: ContactRecorder::PreSolve). A body with a contact that is not gated
// never rests, and two gated bodies never touch, so the other body of such a contact is awake.
bool PhysicsBody::ContactsGoOnWithoutIt() const {
  const b2ContactEdge* edge = body_->GetContactList();
  if (!edge) return true;
  if (GatingNow() != Gating::Gated) return false;
  for (; edge; edge = edge->next) {
    if (edge->other->GetType() == b2_staticBody) return false;
    const b2Contact& contact = *edge->contact;
    const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    const auto& other = *reinterpret_cast<const PhysicsBody*>(edge->other->GetUserData().pointer);
    if (!trigger && other.Pushable()) return false;
  }
  return true;
}

// Box2D's solver adds the (zero) motion to the centre of mass and the angle, which keeps them
// unless one is a negative zero, then puts the origin back at the centre less the turned local
// centre, which rounding may move by a hair when the centre of mass is off the origin (as for a
// box, whose centre Box2D finds by summing triangles). The same sum is done here.
bool PhysicsBody::SolvingKeepsPose() const {
  const b2Vec2& centre = body_->GetWorldCenter();
  if (NegativeZero(centre.x) || NegativeZero(centre.y) || NegativeZero(body_->GetAngle())) return false;
  const b2Transform& pose = body_->GetTransform();
  const b2Vec2 origin = centre - b2Mul(pose.q, body_->GetLocalCenter());
  return SameBits(origin.x, pose.p.x) && SameBits(origin.y, pose.p.y);
}

bool PhysicsBody::Create() {
  const Vec3 position = object_.WorldPosition();
  const float rotation = object_.WorldRotation();
  if (!Finite(position, rotation)) return false;
  motion_ = WantedMotion();
  b2BodyDef definition;
  definition.type = motion_ == Motion::Static ? b2_staticBody : b2_dynamicBody;
  definition.position = {position.x, position.y};
  definition.angle = Radians(rotation);
  definition.enabled = false;  // the gate lets it in, before the step, unless it may wait
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world_.CreateBody(&definition);
  objectPosition_ = position.xy();
  objectRotation_ = rotation;
  ApplyVelocity();
  return true;
}

void PhysicsBody::ApplyMotion() {
  const Motion wanted = WantedMotion();
  const b2BodyType type = wanted == Motion::Static ? b2_staticBody : b2_dynamicBody;
  if (body_->GetType() != type) body_->SetType(type);
  if (wanted != motion_) {
    motion_ = wanted;
    for (Collider2D* collider : colliders_) {
      if (collider->fixture_) collider->fixture_->SetDensity(Density());
    }
    body_->ResetMassData();
    ApplyVelocity();
  }
  if (motion_ == Motion::Static) return;
  const bool dynamic = motion_ == Motion::Dynamic;
  const float gravityScale = dynamic ? rigidbody_->gravityScale : 0.0f;
  if (body_->GetGravityScale() != gravityScale) body_->SetGravityScale(gravityScale);
  const bool fixedRotation = !dynamic || rigidbody_->freezeRotation;
  if (body_->IsFixedRotation() != fixedRotation) body_->SetFixedRotation(fixedRotation);
  if (!dynamic) {
    // Whatever it bumped into last step, a kinematic body goes on as it was set.
    ApplyVelocity();
    body_->SetAngularVelocity(0.0f);
  }
}

bool PhysicsBody::SyncColliders() {
  const Vec2 scale = object_.WorldScale();
  bool reshaped = false;
  for (Collider2D* collider : colliders_) reshaped = SyncCollider(*collider, scale) || reshaped;
  return reshaped;
}

// Returns true when an existing area changed its outline in place. Changing it in place (rather
// than making a new area) keeps its contacts: a trigger that grows under an animation does not
// report what it already touches again.
bool PhysicsBody::SyncCollider(Collider2D& collider, Vec2 scale) {
  if (!collider.Enabled()) {
    DropFixture(collider);
    return false;
  }
  if (collider.fixture_ && collider.fixture_->IsSensor() != collider.isTrigger) {
    collider.fixture_->SetSensor(collider.isTrigger);
  }
  if (collider.fixture_) SyncLayer(collider);
  if (collider.UpToDate(scale)) return false;

  ColliderShape shape;
  const bool hasArea = collider.BuildShape(scale, shape);
  if (!hasArea) DropFixture(collider);
  collider.built_ = true;
  collider.builtVersion_ = collider.outlineVersion_;
  collider.builtScale_ = scale;
  if (!hasArea) return false;

  if (collider.fixture_) {
    b2Shape& target = *collider.fixture_->GetShape();
    std::visit([&target](const auto& built) { static_cast<std::decay_t<decltype(built)>&>(target) = built; },
               shape);
    body_->ResetMassData();
    return true;
  }
  b2FixtureDef definition;
  definition.shape = std::visit([](const auto& built) -> const b2Shape* { return &built; }, shape);
  definition.isSensor = collider.isTrigger;
  definition.density = Density();
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  definition.filter = layers_.FilterFor(collider.layer);
  collider.fixture_ = body_->CreateFixture(&definition);
  movedInBroadPhase_ = true;
  return false;
}

// A changed layer (or a changed say on which layers meet) takes effect in the next step: contacts
// the layers no longer allow end, and pairs they now allow are looked for before it.
void PhysicsBody::SyncLayer(const Collider2D& collider) {
  const b2Filter wanted = layers_.FilterFor(collider.layer);
  const b2Filter& current = collider.fixture_->GetFilterData();
  if (current.categoryBits == wanted.categoryBits && current.maskBits == wanted.maskBits) return;
  collider.fixture_->SetFilterData(wanted);
  movedInBroadPhase_ = true;
}

void PhysicsBody::DropFixture(Collider2D& collider) {
  collider.built_ = false;
  if (!collider.fixture_) return;
  body_->DestroyFixture(collider.fixture_);
  collider.fixture_ = nullptr;
}

void PhysicsBody::FollowTransform(bool reshaped) {
  const Vec3 position = object_.WorldPosition();
  const float rotation = object_.WorldRotation();
  const bool moved = position.xy() != objectPosition_ || rotation != objectRotation_;
  if (moved && Finite(position, rotation)) {
    objectPosition_ = position.xy();
    objectRotation_ = rotation;
    body_->SetTransform({position.x, position.y}, Radians(rotation));
    movedInBroadPhase_ = true;
  } else if (reshaped) {
    // Setting the pose again refreshes the areas' bounds in Box2D's broad phase.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    movedInBroadPhase_ = true;
  }
  bodyPosition_ = body_->GetPosition();
  bodyAngle_ = body_->GetAngle();
}

void PhysicsBody::SyncToObject() {
  if (!body_ || !body_->IsEnabled() || motion_ == Motion::Static) return;
  const b2Vec2 position = body_->GetPosition();
  const float angle = body_->GetAngle();
  if (position == bodyPosition_ && angle == bodyAngle_) return;
  object_.SetWorldPosition({position.x, position.y, object_.WorldPosition().z});
  if (angle != bodyAngle_) {
    const GameObject* parent = object_.Parent();
    object_.transform().rotation = Degrees(angle) - (parent ? parent->WorldRotation() : 0.0f);
  }
  objectPosition_ = object_.WorldPosition().xy();
  objectRotation_ = object_.WorldRotation();
}

}  // namespace plat
