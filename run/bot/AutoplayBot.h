#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vec.h"
#include "run/bot/BotPlanner.h"

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace game {

// Plays the run as a person would: it only looks at the screen (where things are and how they
// move, how full the rocket control is) and only acts through the presses, releases and keys a
// player has. It holds the screen to rise and lets go to sink, steering towards food, coins and
// ducks and away from enemies, obstacles and bosses, and launches a rocket at an enemy in line
// when the control is full. It reacts no faster than a quick player, lives on through scene
// changes, and does nothing where there is no player fish.
class AutoplayBot : public plat::Component {
 public:
  // Puts a bot into the engine (the runner's --autoplay).
  static AutoplayBot& Attach(plat::Engine& engine);

  void OnUpdate() override;

  int Presses() const { return presses_; }
  int RocketTaps() const { return rocketTaps_; }

 private:
  void WhileStopped();
  void Look(const plat::GameObject& fish);
  void Steer(float target);
  void LaunchAtEnemies();
  // Presses and lets go of a control where it shows on the screen: one named so, or the first
  // one on a shown panel.
  bool TapControl(const char* name);
  bool TapPanelControl(const char* panelName);
  bool Tap(const plat::GameObject& control);
  void Push(plat::InputEvent::Type type, plat::Vec2 at);
  void Press();
  void Release();
  bool MayChange() const;
  plat::Vec2 SteeringPoint() const;

  BotPlanner planner_;
  std::vector<SeenThing> seen_;
  struct Watched {
    plat::Vec2 place;
    float lowest;
    float highest;
  };
  std::unordered_map<std::uint64_t, Watched> watched_;
  std::uint64_t fishId_ = 0;
  float lastY_ = 0.0f;
  float speed_ = 0.0f;
  float lowest_ = 0.0f;
  float highest_ = 0.0f;
  int slowingFrames_ = 0;
  bool holding_ = false;
  bool tapping_ = false;
  plat::Vec2 tapAt_{};
  double lastChange_ = -1.0;
  double lastLaunch_ = -1.0;
  double stoppedSince_ = -1.0;
  int presses_ = 0;
  int rocketTaps_ = 0;
};

// What the runner calls when --autoplay is given.
void AttachAutoplay(plat::Engine& engine);

}  // namespace game
