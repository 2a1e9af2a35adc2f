#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

namespace plat {

// One side of a begun contact, by ids: handlers run later and may remove anything.
struct ContactSide {
  std::uint64_t object = 0;
  std::uint64_t collider = 0;  // Collider2D::Serial()
};

struct ContactEvent {
  ContactSide a;
  ContactSide b;
  bool trigger = false;  // one side is a trigger area
};

// Notes the contacts that begin during a Box2D step, for delivery after it, and keeps solid
// contacts between two bodies that physics does not push from pushing each other.
class ContactRecorder final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  const std::vector<ContactEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<ContactEvent> events_;
};

}  // namespace plat
