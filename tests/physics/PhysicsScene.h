#pragma once

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

// One contact as one object heard it.
struct Heard {
  std::string listener;
  std::string kind;  // "trigger" or "collision"
  std::string other;
  friend bool operator==(const Heard&, const Heard&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    return out << heard.listener << " heard " << heard.kind << " with " << heard.other;
  }
};
using Hearing = std::vector<Heard>;

inline int CountHeardBy(const Hearing& hearing, const std::string& listener) {
  return static_cast<int>(std::count_if(hearing.begin(), hearing.end(),
                                        [&](const Heard& heard) { return heard.listener == listener; }));
}

// Writes down every contact its object hears.
class Ear : public plat::Component {
 public:
  explicit Ear(Hearing& hearing) : hearing_(hearing) {}
  void OnTriggerEnter(plat::GameObject& other) override {
    hearing_.push_back({gameObject().Name(), "trigger", other.Name()});
  }
  void OnCollisionEnter(plat::GameObject& other) override {
    hearing_.push_back({gameObject().Name(), "collision", other.Name()});
  }

 private:
  Hearing& hearing_;
};

// Moves its object along x by `speed` per second of game time in each frame step, the way the
// game's swimmers move.
class Slide : public plat::Component {
 public:
  explicit Slide(float speed) : speed_(speed) {}
  void OnUpdate() override { transform().position.x += speed_ * time().DeltaTime(); }

 private:
  float speed_;
};

// What carries an object's area: a rigidbody of some type, or none (an implicit static body).
struct Carrier {
  std::optional<plat::BodyType> type;
  bool trigger = false;
};

// An object with a 1 x 1 box area and an Ear; a rigidbody, if any, feels no gravity.
inline plat::GameObject& MakeBox(plat::Engine& engine, const std::string& name, plat::Vec3 position,
                                 Carrier carrier, Hearing& hearing, plat::GameObject* parent = nullptr) {
  auto& object = engine.CreateObject(name, parent);
  object.transform().position = position;
  if (carrier.type) object.AddComponent<plat::Rigidbody2D>(*carrier.type).gravityScale = 0.0f;
  object.AddComponent<plat::BoxCollider2D>().isTrigger = carrier.trigger;
  object.AddComponent<Ear>(hearing);
  return object;
}

// A small dynamic trigger disc that hears whatever area it lies in.
inline plat::GameObject& MakeProbe(plat::Engine& engine, const std::string& name, plat::Vec3 position,
                                   Hearing& hearing) {
  auto& object = engine.CreateObject(name);
  object.transform().position = position;
  object.AddComponent<plat::Rigidbody2D>().gravityScale = 0.0f;
  object.AddComponent<plat::CircleCollider2D>(0.05f).isTrigger = true;
  object.AddComponent<Ear>(hearing);
  return object;
}

}  // namespace physics_test
