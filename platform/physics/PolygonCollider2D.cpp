#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace plat {
namespace {

using Corners = std::array<b2Vec2, b2_maxPolygonVertices>;

int Place(const std::vector<Vec2>& points, Vec2 offset, Vec2 scale, Corners& corners) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    corners[i] = {(points[i].x + offset.x) * scale.x, (points[i].y + offset.y) * scale.y};
  }
  return static_cast<int>(points.size());
}

// Box2D merges corners closer than half its linear slop and gives up (aborting) on an outline
// without area; any three remaining corners spanning enough area keep it clear of that.
bool EnclosesArea(const Corners& corners, int count, float smallestArea) {
  Corners kept{};
  int keptCount = 0;
  const float weld = 0.5f * b2_linearSlop;
  for (int i = 0; i < count; ++i) {
    const b2Vec2 corner = corners[static_cast<std::size_t>(i)];
    const bool distinct = std::none_of(kept.begin(), kept.begin() + keptCount, [&](const b2Vec2& other) {
      return b2DistanceSquared(corner, other) < weld * weld;
    });
    if (distinct) kept[static_cast<std::size_t>(keptCount++)] = corner;
  }
  float twiceLargest = 0.0f;
  for (std::size_t i = 0; i < static_cast<std::size_t>(keptCount); ++i) {
    for (std::size_t j = i + 1; j < static_cast<std::size_t>(keptCount); ++j) {
      for (std::size_t k = j + 1; k < static_cast<std::size_t>(keptCount); ++k) {
        twiceLargest = std::max(twiceLargest, std::abs(b2Cross(kept[j] - kept[i], kept[k] - kept[i])));
      }
    }
  }
  return 0.5f * twiceLargest >= smallestArea;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  warned_ = false;
  OutlineChanged();
}

bool PolygonCollider2D::BuildShape(Vec2 scale, ColliderShape& shape) {
  if (points_.size() < 3 || points_.size() > b2_maxPolygonVertices) {
    Warn("3 to 8 points needed");
    return false;
  }
  Corners corners{};
  const int count = Place(points_, Offset(), scale, corners);
  if (!EnclosesArea(corners, count, kSmallestArea)) {
    // Scaled flat is a state of the object; unscaled flat is a fault of the points.
    Place(points_, Offset(), {1.0f, 1.0f}, corners);
    if (!EnclosesArea(corners, count, kSmallestArea)) Warn("the points enclose no area");
    return false;
  }
  shape.emplace<b2PolygonShape>().Set(corners.data(), count);
  return true;
}

void PolygonCollider2D::Warn(const char* problem) {
  if (warned_) return;
  warned_ = true;
  Log("PolygonCollider2D on " + gameObject().Name() + ": " + problem);
}

}  // namespace plat
