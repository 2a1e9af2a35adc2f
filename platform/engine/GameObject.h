#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Transform.h"

namespace plat {

class Engine;

// A scene object: name, tag, active flag, local transform, parent and children, owned components.
// Objects are made and removed only through the Engine.
class GameObject {
 public:
  GameObject(Engine& engine, std::uint64_t id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return engine_; }
  std::uint64_t Id() const { return id_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Deactivating an object stops the routines of its components and of its children's.
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Kept through scene changes (with its children).
  bool Persistent() const;
  void SetPersistent(bool persistent) { persistent_ = persistent; }

  bool PendingRemoval() const { return pendingRemoval_; }
  // Raised as the object is removed: a routine of another object that waits for it
  // (co_await WaitFor(object.Removed())) is told in the next routine step, and holds nothing of it.
  const Signal& Removed() const { return removed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  float WorldRotation() const;
  Vec2 WorldScale() const;

  GameObject* Parent() const { return parent_; }
  // Keeps the world placement by default, like moving a thing from one box to another.
  void SetParent(GameObject* parent, bool keepWorldPlacement = true);
  const std::vector<GameObject*>& Children() const { return children_; }
  GameObject* FindChild(std::string_view name) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    // A class that does not declare the step hooks (nor does a base between it and Component)
    // names Component's own, which do nothing.
    constexpr StepHooks hooks{
        .frame = !std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>,
        .fixed = !std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>};
    Attach(std::move(component), hooks);
    return added;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetComponentInChildren() const {
    if (auto* own = GetComponent<T>()) return own;
    for (const auto* child : children_) {
      if (auto* found = child->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Which of the step hooks a component's class has its own of.
  struct StepHooks {
    bool frame = true;  // OnUpdate
    bool fixed = true;  // OnFixedUpdate
  };
  // Whether the component at `index` may do anything in that hook. The frame loop asks this
  // before it reaches the component itself, so a crowd of things that only sit in the scene
  // costs one look per object rather than one per component.
  bool MayStep(std::size_t index, bool fixed) const {
    return index >= kHookBits || (((fixed ? fixedSteppers_ : frameSteppers_) >> index) & 1u) != 0;
  }
  bool MayStepAny(bool fixed) const {
    return components_.size() > kHookBits || (fixed ? fixedSteppers_ : frameSteppers_) != 0;
  }

 private:
  friend class Engine;

  static constexpr std::size_t kHookBits = 64;

  void Attach(std::unique_ptr<Component> component, StepHooks hooks);
  void DetachChild(GameObject* child);

  Engine& engine_;
  std::uint64_t id_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool persistent_ = false;
  bool pendingRemoval_ = false;
  Signal removed_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // One bit per component (the first kHookBits) whose class has its own OnUpdate / OnFixedUpdate.
  std::uint64_t frameSteppers_ = 0;
  std::uint64_t fixedSteppers_ = 0;
};

}  // namespace plat
