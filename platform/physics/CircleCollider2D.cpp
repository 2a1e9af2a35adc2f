/*
 * Builds a Box2D circle at the object's world scale; a new radius only marks the outline stale.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace plat {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  OutlineChanged();
}

bool CircleCollider2D::BuildShape(Vec2 scale, ColliderShape& shape) {
  // Radius 0.5 at scale (2, -3) gives 1.5, since mirroring must not shrink it.
  const float radius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.y));
  if (!(b2_pi * radius * radius >= kSmallestArea)) return false;
  auto& circle = shape.emplace<b2CircleShape>();
  circle.m_radius = radius;
  circle.m_p = {Offset().x * scale.x, Offset().y * scale.y};
  return true;
}

}  // namespace plat
