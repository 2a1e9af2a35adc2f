#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Vec.h"
#include "run/bot/BotEyes.h"
#include "run/bot/BotPlanner.h"

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace game {

// Plays the run as a decent player would: it only looks at the screen (where things are and how
// they move, how full the rocket control is) and only acts through the presses, releases and keys
// a player has. It holds the screen to rise and lets go to sink, steering towards food, coins and
// ducks and away from enemies, obstacles and bosses, and launches a rocket at an enemy in line
// when the control is full. It sees with a person's eyes (BotEyes): late, a little off, and not
// all the time; it makes up its mind a few times a second, not every frame, and its thumb follows
// a reaction time after what it saw. It lives on through scene changes and does nothing where
// there is no player fish.
class AutoplayBot : public plat::Component {
 public:
  explicit AutoplayBot(std::uint32_t seed) : eyes_(seed) {}

  // Puts a bot into the engine (the runner's --autoplay); its eyes take their chance from the
  // engine's random source, so a seeded run repeats.
  static AutoplayBot& Attach(plat::Engine& engine);

  // Other hands than a finger on the screen and the space key (a test's gamepad): `hold` puts the
  // steering thumb down or lifts it, `rocket` launches a rocket, `answerPanel` presses the control
  // of the panel the game stands still behind.
  struct Hands {
    std::function<void(bool)> hold;
    std::function<void()> rocket;
    std::function<void()> answerPanel;
  };
  void UseHands(Hands hands) { hands_ = std::move(hands); }

  void OnUpdate() override;

  int Presses() const { return presses_; }
  // Where a thumb holds the sea: left of the middle, clear of the bars at the top and the
  // controls at the bottom right.
  static plat::Vec2 SteeringPoint(const plat::Input& input);
  int RocketTaps() const { return rocketTaps_; }

 private:
  void WhileStopped();
  void Look(const plat::GameObject& fish);
  void Steer();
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

  Hands hands_;
  BotEyes eyes_;
  BotPlanner planner_;
  std::vector<SeenThing> seen_;
  float target_ = 0.0f;  // the height the player has made up its mind to swim at
  std::deque<std::pair<double, float>> decisions_;  // heights decided on, and when the thumb follows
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
