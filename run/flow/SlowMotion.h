#pragma once

#include "platform/engine/Component.h"

namespace game {

// A flicker between slow and normal speed, offered by no scene of the game: it does nothing while
// `isSlowing` is clear. Set, it alternates the time scale every frame between 0.3 and 1.
// `currentAmount` grows only while the scale is 0.03, which the flicker never sets, so nothing
// ends the flicker but clearing `isSlowing`.
class SlowMotion : public plat::Component {
 public:
  static constexpr float kSlowScale = 0.3f;
  static constexpr float kCountingScale = 0.03f;

  float currentAmount = 0.0f;
  float maxAmount = 5.0f;
  bool isSlowing = false;  // scene

  void OnUpdate() override;

 private:
  void Flicker();
  void CountSlowTime();
};

}  // namespace game
