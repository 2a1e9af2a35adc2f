/*
 * Builds a Box2D rectangle from size and offset at the object's world scale; resizing only marks
 * the outline stale.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace plat {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  OutlineChanged();
}

bool BoxCollider2D::BuildShape(Vec2 scale, ColliderShape& shape) {
  const float halfWidth = std::abs(size_.x * scale.x) * 0.5f;
  const float halfHeight = std::abs(size_.y * scale.y) * 0.5f;
  // The negated comparison also rejects NaN, which a plain less-than would let through.
  if (!(4.0f * halfWidth * halfHeight >= kSmallestArea)) return false;
  const b2Vec2 centre{Offset().x * scale.x, Offset().y * scale.y};
  shape.emplace<b2PolygonShape>().SetAsBox(halfWidth, halfHeight, centre, 0.0f);
  return true;
}

}  // namespace plat
