#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace game {

// The autoplay bot's hands for the power-ups and the run's panels. Like the bot that steers, it
// only reads the screen (the health and coin numbers, the stock on the power-up controls, a boss or
// the shield's bubble in view, which panel is up) and only taps controls. It spends a health
// power-up when the health is low, a shield when a boss is in view and a time warp when the coast
// is clear; at a ran-out panel it revives when it has the 500 coins and declines otherwise, and at
// the finish panel it goes to the map. Twenty seconds into each run it takes a short break on the
// pause panel. It never taps while the steering finger is down.
class PanelsAutoplay : public plat::Component {
 public:
  static PanelsAutoplay& Attach(plat::Engine& engine);

  void OnUpdate() override;

  int Taps() const { return taps_; }

 private:
  bool AnswerPanel();
  void UsePowerups();
  bool Tap(std::string_view control);
  bool Shown(std::string_view name) const;
  // The whole number a text starts with: the element `name`'s own, or its child's; -1 if none.
  int ShownNumber(std::string_view name, std::string_view child = {}) const;
  bool Ready(double& since, double wait) const;

  bool tapping_ = false;
  plat::Vec2 tapAt_{};
  std::uint64_t fishId_ = 0;
  double runSince_ = 0.0;
  bool tookBreak_ = false;
  double panelSince_ = -1.0;
  double nextPowerup_ = 0.0;
  double nextWarp_ = 0.0;
  int taps_ = 0;
};

}  // namespace game
