#include "run/weapons/HomingMissileScript.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {
namespace {

constexpr float kOnTarget = 0.00001f;
constexpr float kDegreesPerRadian = 57.29578f;

// The turn from `from` towards `to` by `share` along the shorter way round (a spherical
// interpolation of two turns about the same axis).
float TurnTowards(float from, float to, float share) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return from + delta * std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

void HomingMissileScript::OnStart() {
  target = engine().FindByName("rocket");
  rb = gameObject().GetComponent<plat::Rigidbody2D>();
}

plat::Vec3 HomingMissileScript::Heading() const {
  if (const auto* aim = target.Get()) {
    const plat::Vec3 toTarget = aim->WorldPosition() - gameObject().WorldPosition();
    const float length = toTarget.Length();
    return length > kOnTarget ? toTarget * (1.0f / length) : plat::Vec3{};
  }
  const float radians = transform().rotation / kDegreesPerRadian;
  return {std::cos(radians), std::sin(radians), 0.0f};
}

void HomingMissileScript::OnUpdate() {
  dir = Heading();
  rotateToTarget = std::atan2(dir.y, dir.x) * kDegreesPerRadian;
  transform().rotation = TurnTowards(transform().rotation, rotateToTarget, time().DeltaTime() * rotationSpeed);
  if (rb) rb->SetVelocity({kFlightSpeed * dir.x, kFlightSpeed * dir.y});
}

// The rocket leaves from just in front of the fish, inside the shield's bubble when the shield is
// up: the launcher's own fish and shield are passed, everything else sets it off.
void HomingMissileScript::OnTriggerEnter(plat::GameObject& other) {
  if (other.CompareTag("Player") || other.CompareTag("playerShield")) return;
  if (explosion) engine().Instantiate(*explosion, gameObject().WorldPosition());
  engine().Destroy(gameObject());
}

}  // namespace game
