#pragma once

#include "core/CountingDisplay.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Image;
class Label;
}  // namespace plat

namespace game {

class GameplayProgression;

// The fish's health in a run, on the object tagged "Healthbar": a whole number from 100 that
// counts to each new value, a bar filled in proportion and the number with "%". At 20 or less a
// red overlay warns; at 0 or less the run has run out and one of the two ran-out panels opens,
// once. Hits may take the health below 0; only the callers keep it from going above 100.
class HealthbarScript : public plat::Component {
 public:
  static constexpr int kFullHealth = 100;
  static constexpr int kWarningAt = 20;

  plat::Ref<plat::Label> healthbarValue;   // scene
  plat::Ref<plat::Image> healthbarFiller;  // scene
  plat::ObjectRef RedBlood;                // scene: the overlay, with the state "redbloodanim_out"
  float CountDuration = 0.5f;              // scene: seconds of game time a count takes
  int HealthbarAmount = kFullHealth;       // the health, as shown
  int RandomizeHealth = 1;                 // 1: RanOutPanelAds, 2: RanOutPanelBuy
  plat::ObjectRef RanOutPanelBuy;          // scene
  plat::ObjectRef RanOutPanelAds;          // scene
  plat::Ref<GameplayProgression> gprog;
  bool CalledOnce = false;                 // the warning is on
  bool ranOutHealthCalled = false;         // a panel is open for this loss of health

  void OnStart() override;
  void OnUpdate() override;

  void AddHealth(int amount);
  void MaxHealth();
  void ReduceHealth(float amount);
  void CountTo(float target);

 private:
  void WarnIfLow();
  void EndWarningIfRecovered();
  plat::Routine HideRedBloodAfterExit();
  void RanOutHealth();
  void ShowAmount(int shown);

  bool warningEnding_ = false;
  CountingDisplay count_{*this, "CountTo"};
};

}  // namespace game
