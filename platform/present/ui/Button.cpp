#include "platform/present/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace plat {

void Button::OnClick(std::function<void()> action) { actions_.push_back(std::move(action)); }

void Button::OnClick(Component& target, std::string operation) {
  actions_.push_back([owner = ObjectRef(&target.gameObject()), component = &target, name = std::move(operation)] {
    if (owner) component->Call(name);
  });
}

void Button::SetPressable(bool pressable) {
  pressable_ = pressable;
  if (!pressable) held_ = false;
}

bool Button::PointerDown(UiSystem& /*ui*/, Vec2 /*at*/) {
  // A second finger on a button already held is used up: the first finger's release decides.
  if (held_) return false;
  held_ = pressable_;
  return held_;
}

void Button::PointerUp(UiSystem& /*ui*/, Vec2 /*at*/, bool inside) {
  const bool click = held_ && inside && pressable_ && Enabled();
  held_ = false;
  if (!click) return;
  // An action may give this button further actions: run the ones it had at the press.
  const auto actions = actions_;
  for (const auto& action : actions) action();
}

}  // namespace plat
