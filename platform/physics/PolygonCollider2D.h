#pragma once

#include <utility>
#include <vector>

#include "platform/physics/Collider2D.h"

namespace plat {

// The convex outline around 3 to 8 points (object space, moved by the offset). Other point
// counts, or points that enclose no area, are logged and give no area.
class PolygonCollider2D final : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Vec2> points = {}, Vec2 offset = {})
      : Collider2D(offset), points_(std::move(points)) {}

  void SetPoints(std::vector<Vec2> points);
  const std::vector<Vec2>& Points() const { return points_; }

 protected:
  bool BuildShape(Vec2 scale, ColliderShape& shape) override;

 private:
  void Warn(const char* problem);

  std::vector<Vec2> points_;
  bool warned_ = false;  // about the present points
};

}  // namespace plat
