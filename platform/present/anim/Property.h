#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vec.h"
#include "platform/present/Canvas.h"

namespace plat {

// One value that animation tracks and actions write, on some component or object. This is how
// one animation player drives world sprites, controls and sounds alike without knowing their
// classes: a state is given the property and never the thing. A property goes with the object it
// was taken from: once that object is removed, writes do nothing.
template <class T>
struct Property {
  ObjectRef owner;
  std::function<void(T)> set;

  void Set(T value) const {
    if (owner) set(value);
  }
};

// Any value of `component`, written by `set`.
template <class T>
Property<T> Bind(Component& component, std::function<void(T)> set) {
  return {&component.gameObject(), std::move(set)};
}

// The object's local position in x and y (z stays), scale and rotation. A control's scale and
// rotation are its object's too; its place is its UiRect's `offset` (OffsetOf).
inline Property<Vec2> PositionOf(GameObject& object) {
  return {&object, [&object](Vec2 at) {
            object.transform().position.x = at.x;
            object.transform().position.y = at.y;
          }};
}
inline Property<Vec2> ScaleOf(GameObject& object) {
  return {&object, [&object](Vec2 scale) { object.transform().scale = scale; }};
}
inline Property<float> RotationOf(GameObject& object) {
  return {&object, [&object](float degrees) { object.transform().rotation = degrees; }};
}
inline Property<bool> ActiveOf(GameObject& object) {
  return {&object, [&object](bool active) { object.SetActive(active); }};
}
// Switches a component on or off: a collider's area, a control, an animation player.
inline Property<bool> EnabledOf(Component& component) {
  return Bind<bool>(component, [&component](bool on) { component.SetEnabled(on); });
}

// The tint of anything with a `color` (sprites, images, labels), whole or its alpha alone.
template <class T>
  requires requires(T& target) { target.color = Color{}; }
Property<Color> ColorOf(T& target) {
  return Bind<Color>(target, [&target](Color color) { target.color = color; });
}
template <class T>
  requires requires(T& target) { target.color.a = 1.0f; }
Property<float> AlphaOf(T& target) {
  return Bind<float>(target, [&target](float alpha) { target.color.a = alpha; });
}

// Shown or hidden: a sprite's `visible`, or for anything without one (images, labels) the
// component being on.
template <class T>
  requires std::is_base_of_v<Component, T>
Property<bool> ShownOf(T& target) {
  if constexpr (requires { target.visible = true; }) {
    return Bind<bool>(target, [&target](bool shown) { target.visible = shown; });
  } else {
    return EnabledOf(target);
  }
}

// A control's place: its UiRect's offset from its anchor.
template <class T>
  requires requires(T& target) { target.offset = Vec2{}; }
Property<Vec2> OffsetOf(T& target) {
  return Bind<Vec2>(target, [&target](Vec2 offset) { target.offset = offset; });
}

}  // namespace plat
