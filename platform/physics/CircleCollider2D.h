#pragma once

#include "platform/physics/Collider2D.h"

namespace plat {

// A disc of `radius` at the offset; an unevenly scaled object scales it by its larger factor.
class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {}) : Collider2D(offset), radius_(radius) {}

  void SetRadius(float radius);
  float Radius() const { return radius_; }

 protected:
  bool BuildShape(Vec2 scale, ColliderShape& shape) override;

 private:
  float radius_;
};

}  // namespace plat
