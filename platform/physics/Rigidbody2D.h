#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace plat {

class PhysicsBody;
class PhysicsWorld;

// How a body moves. Box2D only makes contacts when one of the two bodies is dynamic, so a
// kinematic body is a dynamic one underneath: it meets every other kind of body, keeps its set
// velocity whatever it bumps into and is never pushed.
enum class BodyType { Dynamic, Kinematic, Static };

// Gives the object's colliders one body that physics moves (dynamic, kinematic) or that only
// follows the object's transform (static). Moving the transform in code moves the body too.
class Rigidbody2D final : public Component {
 public:
  explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : bodyType(type) {}

  BodyType bodyType;
  float gravityScale = 1.0f;    // dynamic bodies only
  bool simulated = true;        // false: the body is out of the world, like an inactive object
  bool freezeRotation = false;  // dynamic bodies only; kinematic bodies never turn by physics

  // Units per second. A static body has none.
  void SetVelocity(Vec2 velocity);
  Vec2 Velocity() const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class PhysicsBody;
  friend class PhysicsWorld;

  PhysicsBody* body_ = nullptr;
  Vec2 velocity_{};
};

}  // namespace plat
