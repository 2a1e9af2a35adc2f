/*
 * Decides whether a revive can be paid for, carries out the payment, or ends the run. It keeps no
 * state and looks up the wallet, health bar, sound source and run referee by tag at each call.
 * Callers ask CanPayRevive first, because PayRevive does not check the balance itself.
 */
#include "run/flow/RanOutSteps.h"

#include "core/CoinDuckManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/audio/SoundSource.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/HealthbarScript.h"

namespace game {
bool RanOutSteps::CanPayRevive(plat::Engine& engine) {
  auto* wallet = plat::FindComponentWithTag<CoinDuckManager>(engine, "CoinDuckManager");
  // Exactly 500 coins is enough; without a wallet in the scene the answer is no.
  return wallet != nullptr && wallet->SpendableCoins() >= kReviveCost;
}

void RanOutSteps::PayRevive(plat::Engine& engine, const std::string& cue) {
  if (auto* wallet = plat::FindComponentWithTag<CoinDuckManager>(engine, "CoinDuckManager")) wallet->ReduceCoin(kReviveCost);
  if (auto* health = plat::FindComponentWithTag<HealthbarScript>(engine, "Healthbar")) health->AddHealth(kReviveHealth);
  auto* audioMan = plat::FindComponentWithTag<plat::SoundSource>(engine, "AudioMan");
  if (audioMan != nullptr && !cue.empty()) audioMan->PlayOneShot(cue);
}

void RanOutSteps::EndRun(plat::Engine& engine, plat::GameObject* finishPanel) {
  if (auto* progression = plat::FindComponentWithTag<GameplayProgression>(engine, "gprog")) progression->GameOver = true;
  if (finishPanel != nullptr) finishPanel->SetActive(true);
}

}  // namespace game
