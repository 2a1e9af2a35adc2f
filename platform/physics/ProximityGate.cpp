/*
 * Each update notes how every body is gated, gathers the area bounds of the bodies that are always
 * in as anchors, then lets gated bodies in or keeps them out by their distance to those anchors.
 * The answers in gating_ share the index of bodies, so both passes act on the same reading. Near
 * relies on anchors_ being sorted and widestAnchor_ being current, so the anchors are gathered
 * before any gated body is checked.
 */
#include "platform/physics/ProximityGate.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace plat {
namespace {

// Bounds of a fixture's area at the body's pose, whether or not it is in the broad phase.
b2AABB BoundsOf(const b2Fixture& fixture, const b2Transform& pose) {
  const b2Shape& shape = *fixture.GetShape();
  b2AABB bounds;
  // Child 0 is computed first because a new b2AABB has no set values for Combine to grow from.
  shape.ComputeAABB(&bounds, pose, 0);
  for (int32 child = 1; child < shape.GetChildCount(); ++child) {
    b2AABB part;
    shape.ComputeAABB(&part, pose, child);
    bounds.Combine(part);
  }
  return bounds;
}

bool Within(const b2AABB& a, const b2AABB& b, float margin) {
  return a.lowerBound.x - margin <= b.upperBound.x && b.lowerBound.x - margin <= a.upperBound.x &&
         a.lowerBound.y - margin <= b.upperBound.y && b.lowerBound.y - margin <= a.upperBound.y;
}

}  // namespace

bool ProximityGate::Update(std::span<const std::unique_ptr<PhysicsBody>> bodies) {
  gating_.clear();
  for (const auto& body : bodies) gating_.push_back(body->GatingNow());
  GatherAnchors(bodies);
  bool entered = false;
  waiting_ = 0;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    PhysicsBody& body = *bodies[i];
    switch (gating_[i]) {
      case PhysicsBody::Gating::Absent: continue;
      // LetIn stands left of the || so that it still runs once entered is true.
      case PhysicsBody::Gating::Always: entered = body.LetIn() || entered; continue;
      case PhysicsBody::Gating::Gated: break;
    }
    const b2Body& inWorld = *body.Box2DBody();
    if (body.Waiting()) {
      // Between the two margins a body stays as it is: at 0.3 from its nearest anchor, a waiting
      // one is beyond 0.1 and one already in is within 0.4.
      if (Near(inWorld, kLetInMargin)) entered = body.LetIn() || entered;
    } else if (!body.HasContacts() && !Near(inWorld, kKeepOutMargin)) {
      body.KeepOut();
    }
    if (body.Waiting()) ++waiting_;
  }
  return entered;
}

// The areas of every body that is always in, whether it is in yet or comes in this update.
void ProximityGate::GatherAnchors(std::span<const std::unique_ptr<PhysicsBody>> bodies) {
  anchors_.clear();
  // A width left over from an earlier step would make Near search further left than needed.
  widestAnchor_ = 0.0f;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    if (gating_[i] != PhysicsBody::Gating::Always) continue;
    const b2Body& body = *bodies[i]->Box2DBody();
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      const b2AABB bounds = BoundsOf(*fixture, body.GetTransform());
      anchors_.push_back({bounds, fixture->GetFilterData().categoryBits});
      widestAnchor_ = std::max(widestAnchor_, bounds.upperBound.x - bounds.lowerBound.x);
    }
  }
  std::sort(anchors_.begin(), anchors_.end(),
            [](const Area& a, const Area& b) { return a.bounds.lowerBound.x < b.bounds.lowerBound.x; });
}

bool ProximityGate::Near(const b2Body& body, float margin) const {
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    const b2AABB bounds = BoundsOf(*fixture, body.GetTransform());
    const std::uint16_t meets = fixture->GetFilterData().maskBits;
    // Only anchors whose left edge lies between this area's left edge less the widest anchor and
    // its right edge can reach it.
    const float from = bounds.lowerBound.x - margin - widestAnchor_;
    // With a left edge at 5, margin 0.1 and widest anchor 2, the search starts at 2.9: an anchor
    // starting at 2.8 ends by 4.8, out of reach.
    auto anchor = std::lower_bound(anchors_.begin(), anchors_.end(), from,
                                   [](const Area& area, float x) { return area.bounds.lowerBound.x < x; });
    for (; anchor != anchors_.end() && anchor->bounds.lowerBound.x <= bounds.upperBound.x + margin; ++anchor) {
      if ((anchor->layers & meets) != 0 && Within(anchor->bounds, bounds, margin)) return true;
    }
  }
  return false;
}

}  // namespace plat
