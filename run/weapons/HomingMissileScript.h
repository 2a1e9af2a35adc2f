#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vec.h"

namespace plat {
class Rigidbody2D;
}  // namespace plat

namespace game {

// Steers a projectile at the object named "rocket": it always flies straight at it at 2 units per
// second, while its picture turns towards it more lazily (rotationSpeed, a share per second). It
// explodes on its first trigger contact with anything but the player's own fish and shield.
//
// With no object of that name in the stage it keeps flying the way it points, at the same speed.
class HomingMissileScript : public plat::Component {
 public:
  static constexpr float kFlightSpeed = 2.0f;

  plat::ObjectRef target;                     // the object named "rocket", found at start
  const plat::Template* explosion = nullptr;  // template
  float rotationSpeed = 1.0f;                 // template
  float rotateToTarget = 0.0f;                // degrees: the turn that faces the target
  plat::Vec3 dir{};                           // unit vector to the target, or zero on it
  plat::Rigidbody2D* rb = nullptr;  // on this object: goes with it

  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(plat::GameObject& other) override;

 private:
  plat::Vec3 Heading() const;
};

}  // namespace game
