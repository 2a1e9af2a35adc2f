#pragma once

#include <box2d/b2_collision.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/PhysicsBody.h"

namespace plat {

// Keeps gated bodies (PhysicsBody::Gating) out of Box2D's broad phase while nothing they can meet
// is near. A thing moved by its transform every step is otherwise taken out of Box2D's tree and
// put back each step, and a crowd of them is paired with each other before their layers part
// them: that work grows with the crowd, and faster than it where the crowd is dense.
//
// Run right before each step, once every body has taken over its object's pose and areas, and
// before new pairs are looked for. A gated body comes in when the bounds of its areas come within
// kLetInMargin of the bounds of an area of a body that is always in and of a layer it meets; it
// leaves once it is more than kKeepOutMargin from all of them and has no contact at all, so its
// leaving ends no contact. Nothing a player sees changes: Box2D begins a contact where two areas
// overlap as the step starts (a solid polygon counts its skin, which its bounds include), and
// during the step only where a moving body sweeps into a static one (the engine makes no Box2D
// bullets); a gated body does not move in the step and is not static, and two gated bodies never
// meet (their layers are kept apart, ContactLayers::KeptApart). So every contact that would
// begin does begin, in the same step, with the gated body in.
//
// The areas that are always in are few (the player, its shots, a boss); they are sorted by their
// left edges once a step, so each gated body is checked in about log of their count.
class ProximityGate {
 public:
  // Any margin of 0 or more keeps every contact; a little more leaves room for rounding in the
  // bounds, and the wider margin to leave keeps a thing on the edge from going in and out each step.
  static constexpr float kLetInMargin = 0.1f;
  static constexpr float kKeepOutMargin = 0.4f;

  // Returns true when a body came into the broad phase.
  bool Update(std::span<const std::unique_ptr<PhysicsBody>> bodies);
  // Bodies kept out after the last update.
  std::size_t Waiting() const { return waiting_; }

 private:
  struct Area {
    b2AABB bounds;
    std::uint16_t layers;  // Box2D's category bits
  };

  void GatherAnchors(std::span<const std::unique_ptr<PhysicsBody>> bodies);
  bool Near(const b2Body& body, float margin) const;

  std::vector<PhysicsBody::Gating> gating_;
  std::vector<Area> anchors_;  // by left edge
  float widestAnchor_ = 0.0f;
  std::size_t waiting_ = 0;
};

}  // namespace plat
