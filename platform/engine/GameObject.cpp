/*
 * World values are worked out on demand: only local transforms are stored, so reads climb the
 * parent links, and setting a world position converts it back against the current parent.
 * SetParent keeps both sides of the parent and child links in step. The engine is told when an
 * active object is switched off and when a component is attached.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"

namespace plat {
namespace {

// Positive degrees turn from x toward y: 90 takes (1, 0) to (0, 1), up to rounding.
Vec2 Rotate(Vec2 v, float degrees) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const auto c = static_cast<float>(std::cos(radians));
  const auto s = static_cast<float>(std::sin(radians));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

GameObject::GameObject(Engine& engine, std::uint64_t id, std::string name)
    : engine_(engine), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* object = this; object; object = object->parent_) {
    if (!object->active_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  // Read before the flag changes, so an object already off through a parent is not reported to the
  // engine.
  const bool wasActive = ActiveInHierarchy();
  active_ = active;
  if (wasActive && !active) engine_.ObjectDeactivated(*this);
}

bool GameObject::Persistent() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

// Scales, turns, then shifts by the parent's world values: local (3, 0) under a parent at (10, 0),
// scaled by 2 and turned 90 degrees, lands at (10, 6).
Vec3 GameObject::WorldPosition() const {
  if (!parent_) return transform_.position;
  const Vec3 base = parent_->WorldPosition();
  const Vec2 parentScale = parent_->WorldScale();
  const Vec2 local{transform_.position.x * parentScale.x, transform_.position.y * parentScale.y};
  const Vec2 offset = Rotate(local, parent_->WorldRotation());
  return {base.x + offset.x, base.y + offset.y, base.z + transform_.position.z};
}

void GameObject::SetWorldPosition(Vec3 position) {
  if (!parent_) {
    transform_.position = position;
    return;
  }
  const Vec3 base = parent_->WorldPosition();
  const Vec2 parentScale = parent_->WorldScale();
  // Undoes WorldPosition in reverse order: shift back, turn back, then divide by the scale. An
  // axis whose parent scale is zero cannot be inverted, so its local value becomes 0.
  const Vec2 offset = Rotate({position.x - base.x, position.y - base.y}, -parent_->WorldRotation());
  transform_.position = {parentScale.x != 0.0f ? offset.x / parentScale.x : 0.0f,
                         parentScale.y != 0.0f ? offset.y / parentScale.y : 0.0f, position.z - base.z};
}

float GameObject::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() + transform_.rotation : transform_.rotation;
}

Vec2 GameObject::WorldScale() const {
  if (!parent_) return transform_.scale;
  const Vec2 parentScale = parent_->WorldScale();
  return {parentScale.x * transform_.scale.x, parentScale.y * transform_.scale.y};
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPlacement) {
  if (parent == parent_ || parent == this) return;
  // Taken while the old parent is still linked; after the relink these reads would follow the new
  // one.
  const Vec3 position = WorldPosition();
  const float rotation = WorldRotation();
  const Vec2 scale = WorldScale();
  if (parent_) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (!keepWorldPlacement) return;
  transform_.rotation = parent_ ? rotation - parent_->WorldRotation() : rotation;
  const Vec2 parentScale = parent_ ? parent_->WorldScale() : Vec2{1.0f, 1.0f};
  transform_.scale = {parentScale.x != 0.0f ? scale.x / parentScale.x : scale.x,
                      parentScale.y != 0.0f ? scale.y / parentScale.y : scale.y};
  SetWorldPosition(position);
}

// The search is depth first, so a match inside an earlier child wins over a later direct child.
GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* child : children_) {
    if (child->name_ == name) return child;
    if (GameObject* deeper = child->FindChild(name)) return deeper;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, StepHooks hooks) {
  component->owner_ = this;
  const std::size_t index = components_.size();
  // The bit number is the component's index, so the size is read before the push. Components past
  // the last bit are not recorded, and MayStep answers true for them.
  if (index < kHookBits) {
    const std::uint64_t bit = std::uint64_t{1} << index;
    if (hooks.frame) frameSteppers_ |= bit;
    if (hooks.fixed) fixedSteppers_ |= bit;
  }
  components_.push_back(std::move(component));
  engine_.ComponentAdded(*components_.back());
}

void GameObject::DetachChild(GameObject* child) { std::erase(children_, child); }

}  // namespace plat
