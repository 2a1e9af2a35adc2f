#include "run/flow/RanOutSteps.h"

#include "core/CoinDuckManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/SoundSource.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/HealthbarScript.h"

namespace game {
namespace {

template <class T>
T* FindOnTag(plat::Engine& engine, const char* tag) {
  plat::GameObject* object = engine.FindWithTag(tag);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

bool RanOutSteps::CanPayRevive(plat::Engine& engine) {
  auto* wallet = FindOnTag<CoinDuckManager>(engine, "CoinDuckManager");
  return wallet != nullptr && wallet->SpendableCoins() >= kReviveCost;
}

void RanOutSteps::PayRevive(plat::Engine& engine, const std::string& cue) {
  if (auto* wallet = FindOnTag<CoinDuckManager>(engine, "CoinDuckManager")) wallet->ReduceCoin(kReviveCost);
  if (auto* health = FindOnTag<HealthbarScript>(engine, "Healthbar")) health->AddHealth(kReviveHealth);
  auto* audioMan = FindOnTag<plat::SoundSource>(engine, "AudioMan");
  if (audioMan != nullptr && !cue.empty()) audioMan->PlayOneShot(cue);
}

void RanOutSteps::EndRun(plat::Engine& engine, plat::GameObject* finishPanel) {
  if (auto* progression = FindOnTag<GameplayProgression>(engine, "gprog")) progression->GameOver = true;
  if (finishPanel != nullptr) finishPanel->SetActive(true);
}

}  // namespace game
