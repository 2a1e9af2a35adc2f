#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <variant>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

class b2Fixture;

namespace plat {

class PhysicsBody;
class PhysicsWorld;

using ColliderShape = std::variant<b2CircleShape, b2PolygonShape>;

// An area of the object that touches other areas: a trigger area (reports, never pushes) or a
// solid one. Switching the component off takes the area out of the world; switching it on while
// it overlaps something reports that contact again. The outline is scaled by the object's world
// scale. Without a Rigidbody2D on the same object the area sits on a kinematic body that follows
// the object's transform, so it meets every other area (see PhysicsBody.h).
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  // The area's layer, 0 to 15: areas of two layers that the physics world says do not meet never
  // touch (PhysicsWorld::SetLayersMeet). Every two layers meet unless told otherwise.
  int layer = 0;

  void SetOffset(Vec2 offset);
  Vec2 Offset() const { return offset_; }

  std::uint64_t Serial() const { return serial_; }

  void OnCreate() override;
  void OnDestroy() override;

 protected:
  explicit Collider2D(Vec2 offset) : offset_(offset) {}

  // Outlines smaller than this (square units) are left out: Box2D cannot weigh them.
  static constexpr float kSmallestArea = 1e-5f;

  // Writes the outline at the given world scale into `shape`; false when it has no area there.
  virtual bool BuildShape(Vec2 scale, ColliderShape& shape) = 0;
  // Subclasses call this whenever a field of the outline changes.
  void OutlineChanged() { ++outlineVersion_; }

 private:
  friend class PhysicsBody;
  friend class PhysicsWorld;

  bool UpToDate(Vec2 scale) const {
    return built_ && builtVersion_ == outlineVersion_ && builtScale_ == scale;
  }

  Vec2 offset_;
  std::uint64_t serial_ = 0;
  PhysicsBody* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  std::uint64_t outlineVersion_ = 0;
  std::uint64_t builtVersion_ = 0;
  Vec2 builtScale_{};
  bool built_ = false;
};

}  // namespace plat
