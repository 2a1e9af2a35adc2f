#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace plat {

class Engine;
class GameObject;
class Component;

namespace ref_detail {
// The live object of that id: null once it is removed or on its way out (removal asked for).
GameObject* LiveObject(const Engine* engine, std::uint64_t id);
Engine* EngineOf(const GameObject& object);
std::uint64_t IdOf(const GameObject& object);
const GameObject& OwnerOf(const Component& component);
// Using a gone reference as if it were there: a programming error, stopped with a log line.
[[noreturn]] void UsedAfterRemoval();
}  // namespace ref_detail

// The one checked handle to a thing that can go away: a scene object (Ref<GameObject>, alias
// ObjectRef) or a component on one (Ref<Label>, Ref<BossAttackScript>; a body is its object's
// Rigidbody2D). It keeps the engine and the object's id, like a physics engine's body ids: Get()
// asks the engine whether that object is still in the scene, and is null from the moment its
// removal is asked for (Destroy, or its scene ending). A removed thing is reported gone instead
// of dangling; `->` or `*` on a gone handle stops the game with a log line rather than reading
// freed memory, so code that may outlive its target asks first (`if (auto* x = ref.Get())`).
//
// Which references are handles and which stay plain pointers (docs/references.md):
//   - a handle for every thing on another object of the scene: its objects, their components,
//     their bodies, whether the scene, the game or a scene change removes them;
//   - a plain pointer or reference only to what outlives its holder or goes with it: the engine,
//     its systems and the physics world; the live copies of the persistent managers (never
//     removed once they live; each forgets itself as it goes); components of the holder's own
//     object; the save record and the scene's templates; and what a scene builder keeps while it
//     builds, before any frame can remove anything.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit on purpose, like a plain pointer
  // From a const pointer too, as before: the thing belongs to the engine's scene, not to whoever
  // held it const, and Get() hands it out as the scene has it.
  Ref(const T* target) : target_(const_cast<T*>(target)) {  // NOLINT: implicit, like a plain pointer
    if (!target) return;
    const GameObject& owner = Owner(*target);
    engine_ = ref_detail::EngineOf(owner);
    id_ = ref_detail::IdOf(owner);
  }
  // A handle to a derived class serves where one to its base is asked for.
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref(const Ref<U>& other)  // NOLINT: implicit on purpose, like a plain pointer
      : engine_(other.engine_), id_(other.id_), target_(other.target_) {}

  T* Get() const { return target_ && ref_detail::LiveObject(engine_, id_) ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ref_detail::UsedAfterRemoval();
    return *target;
  }
  // The same thing, whether or not it is still there.
  friend bool operator==(const Ref&, const Ref&) = default;
  // Set to nothing, or gone: `ref == nullptr` asks what `!ref` asks.
  friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

 private:
  template <class U>
  friend class Ref;

  static const GameObject& Owner(const T& target) {
    if constexpr (std::is_base_of_v<GameObject, std::remove_const_t<T>>) {
      return target;
    } else {
      return ref_detail::OwnerOf(target);
    }
  }

  Engine* engine_ = nullptr;
  std::uint64_t id_ = 0;
  T* target_ = nullptr;
};

using ObjectRef = Ref<GameObject>;

}  // namespace plat
