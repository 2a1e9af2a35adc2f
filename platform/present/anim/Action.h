#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/present/anim/Property.h"

namespace plat {

// Something a state does at a moment (an animation event) or at its end.
struct Action {
  ObjectRef owner;  // the action is skipped once this object is gone
  std::function<void()> run;

  void Run() const {
    if (owner) run();
  }
};

template <class T>
Action SetTo(Property<T> property, std::type_identity_t<T> value) {
  ObjectRef owner = property.owner;
  return {owner, [property = std::move(property), value] { property.Set(value); }};
}

// Calls the named operation of `target` (Component::Call; an unknown name is logged).
inline Action CallOn(Component& target, std::string operation) {
  return {&target.gameObject(), [&target, name = std::move(operation)] { target.Call(name); }};
}

// Runs `run`, which touches `owner` (or things that go with it), while `owner` lives.
inline Action Do(Component& owner, std::function<void()> run) { return {&owner.gameObject(), std::move(run)}; }

}  // namespace plat
