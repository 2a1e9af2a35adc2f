#pragma once

#include "platform/present/Canvas.h"

namespace plat {
class GameObject;
}

namespace game {

// The colour signals of the run's contacts, put on a thing's sprite (its own, or the first one of
// its parts when it is drawn in pieces).
struct SwimmerLook {
  static constexpr plat::Color kHitRed{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr plat::Color kEatenYellow{1.0f, 1.0f, 0.0f, 1.0f};

  static void Tint(plat::GameObject& thing, plat::Color color);
  // Whether the thing's sprite is shown (the shield counts as up exactly while it is).
  static bool Visible(const plat::GameObject& thing);
};

}  // namespace game
