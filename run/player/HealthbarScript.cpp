/*
 * A change of health starts a count from the present number to a target; the count's callback
 * writes the label and OnUpdate fills the bar. The same update watches the number, switching the
 * low-health warning on and off and opening a ran-out panel at zero. These conditions hold for
 * many frames, so flags turn them into single steps.
 */
#include "run/player/HealthbarScript.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/RanOutPanel.h"

namespace game {
namespace {

constexpr double kWarningExitSeconds = 1.0;  // real time: a pause does not hold the overlay up

void Play(plat::GameObject* object, std::string_view state) {
  if (auto* animator = object ? object->GetComponent<plat::Animator>() : nullptr) animator->Play(state);
}

}  // namespace

void HealthbarScript::OnStart() {
  // Picks the panel for the whole run here, not at the moment the health runs out.
  RandomizeHealth = engine().random().Range(1, 3);
  CalledOnce = false;
  warningEnding_ = false;
  ranOutHealthCalled = false;
  HealthbarAmount = kFullHealth;
  gprog = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
  ShowAmount(HealthbarAmount);
}

void HealthbarScript::AddHealth(int amount) {
  if (HealthbarAmount >= kFullHealth) return;
  CountTo(static_cast<float>(HealthbarAmount + amount));
}

void HealthbarScript::MaxHealth() {
  if (HealthbarAmount >= kFullHealth) return;
  CountTo(static_cast<float>(kFullHealth));
}

// A hit of 10 at health 3 counts to -7; further hits are then ignored, and adding 50 counts to 43.
void HealthbarScript::ReduceHealth(float amount) {
  if (HealthbarAmount <= 0) return;
  CountTo(static_cast<float>(HealthbarAmount) - amount);
}

void HealthbarScript::CountTo(float target) {
  count_.CountTo(HealthbarAmount, static_cast<double>(target), static_cast<double>(CountDuration),
                 [this](int shown) { ShowAmount(shown); });
}

// A last hit can take the health below 0, and a revive adds to that; the player reads 0% then.
void HealthbarScript::ShowAmount(int shown) {
  if (healthbarValue) healthbarValue->text = std::to_string(std::max(shown, 0)) + "%";
}

void HealthbarScript::OnUpdate() {
  if (healthbarFiller) healthbarFiller->fillShare = static_cast<float>(HealthbarAmount) / kFullHealth;
  WarnIfLow();
  EndWarningIfRecovered();
  if (HealthbarAmount <= 0 && !(gprog && gprog->GameOver)) {
    plat::Log("less than");
    RanOutHealth();
  }
}

void HealthbarScript::WarnIfLow() {
  // CalledOnce keeps the animation from starting again on each low frame.
  if (HealthbarAmount > kWarningAt || CalledOnce) return;
  Play(&gameObject(), "healthbarAlmostDie");
  if (RedBlood) RedBlood->SetActive(true);
  CalledOnce = true;
}

void HealthbarScript::EndWarningIfRecovered() {
  // Without `warningEnding_` the exit would restart on each frame of the second it lasts.
  if (HealthbarAmount <= kWarningAt || !CalledOnce || warningEnding_) return;
  warningEnding_ = true;
  Play(RedBlood.Get(), "redbloodanim_out");
  Play(&gameObject(), "healthbarIdle");
  StartRoutine("HideRedBlood", HideRedBloodAfterExit());
}

plat::Routine HealthbarScript::HideRedBloodAfterExit() {
  co_await plat::WaitRealSeconds(kWarningExitSeconds);
  if (RedBlood) RedBlood->SetActive(false);
  // Cleared only after the exit, so health that falls to 20 again meanwhile starts a new warning
  // on the next update.
  CalledOnce = false;
  warningEnding_ = false;
}

void HealthbarScript::RanOutHealth() {
  plat::Log("ranouthealth");
  // OnUpdate calls this on each frame at 0 or less; the flag lets the panel open once.
  if (ranOutHealthCalled) return;
  plat::GameObject* panel = nullptr;
  if (RandomizeHealth == 2) panel = RanOutPanelBuy.Get();
  if (RandomizeHealth == 1) panel = RanOutPanelAds.Get();
  if (panel) {
    panel->SetActive(true);
    // The panel stops the run behind it.
    if (auto* ranOut = panel->GetComponent<RanOutPanel>()) ranOut->DoActive();
  }
  plat::Log("ranOutActive");
  ranOutHealthCalled = true;
}

}  // namespace game
