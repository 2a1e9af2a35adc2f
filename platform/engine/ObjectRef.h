#pragma once

#include <cstdint>

namespace plat {

class Engine;
class GameObject;

// A reference to an object that may be removed: Get() is null once it is gone.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* object);  // NOLINT: implicit on purpose, like a plain reference

  GameObject* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  GameObject* operator->() const { return Get(); }
  friend bool operator==(const ObjectRef&, const ObjectRef&) = default;

 private:
  Engine* engine_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace plat
