#pragma once

#include <string>

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace game {

// The steps the two sets of ran-out handlers (RanOutPanel and RanOutHandler) share.
struct RanOutSteps {
  static constexpr int kReviveCost = 500;
  static constexpr int kReviveHealth = 50;

  // The wallet has 500 coins to spend, counting every change already made (a count still under
  // way included), so no sequence of presses can spend coins that are no longer there.
  static bool CanPayRevive(plat::Engine& engine);
  // Spends the 500 coins through the wallet, adds 50 health and plays `cue` on "AudioMan".
  static void PayRevive(plat::Engine& engine, const std::string& cue);
  // Marks the run over, so that no further ran-out panel opens, and shows the finish panel.
  static void EndRun(plat::Engine& engine, plat::GameObject* finishPanel);
};

}  // namespace game
