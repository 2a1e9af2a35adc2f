#include "meta/StageManager.h"

#include <algorithm>

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Label.h"

namespace game {
namespace {

void SetShown(plat::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

const std::array<StageManager::StageSlots, 5> StageManager::kSlots{{
    {"portOfSouthampton", &StageManager::complAmount1, &StageManager::completion1, nullptr, nullptr, nullptr,
     nullptr, &StageManager::stage1_portOfSouthampton_distanceAmount,
     &StageManager::stage1_portOfSouthampton_completeDistance, &SaveData::portOfSouthampton_unlocked,
     &SaveData::portOfSouthampton_distance},
    {"arthurLake", &StageManager::complAmount2, &StageManager::completion2, &StageManager::arthurLakeUnlocked,
     &StageManager::arthurLakeLocked, &StageManager::arthurLakePrice, &StageManager::arthurLakePriceDuck,
     &StageManager::stage2_arthurLake_distanceAmount, &StageManager::stage2_arthurLake_completeDistance,
     &SaveData::arthurLake_unlocked, &SaveData::arthurLake_distance},
    {"sphinxOase", &StageManager::complAmount3, &StageManager::completion3, &StageManager::sphinxOaseUnlocked,
     &StageManager::sphinxOaseLocked, &StageManager::sphinxOasePrice, &StageManager::sphinxOasePriceDuck,
     &StageManager::stage3_sphinxOase_distanceAmount, &StageManager::stage3_sphinxOase_completeDistance,
     &SaveData::sphinxOase_unlocked, &SaveData::sphinxOase_distance},
    {"sonOfKrakatoa", &StageManager::complAmount4, &StageManager::completion4, &StageManager::sonOfKrakatoaUnlocked,
     &StageManager::sonOfKrakatoaLocked, &StageManager::sonOfKrakatoaPrice, &StageManager::sonOfKrakatoaPriceDuck,
     &StageManager::stage4_sonOfKrakatoa_distanceAmount, &StageManager::stage4_sonOfKrakatoa_completeDistance,
     &SaveData::sonOfKrakatoa_unlocked, &SaveData::sonOfKrakatoa_distance},
    {"frozenIceCube", &StageManager::complAmount5, &StageManager::completion5, &StageManager::frozenIceCubeUnlocked,
     &StageManager::frozenIceCubeLocked, &StageManager::frozenIceCubePrice, &StageManager::frozenIceCubePriceDuck,
     &StageManager::stage5_frozenIceCube_distanceAmount, &StageManager::stage5_frozenIceCube_completeDistance,
     &SaveData::frozenIceCube_unlocked, &SaveData::frozenIceCube_distance},
}};

const StageManager::StageSlots* StageManager::FindSlots(std::string_view stage) {
  const auto found = std::ranges::find(kSlots, stage, &StageSlots::id);
  return found == kSlots.end() ? nullptr : &*found;
}

std::string StageManager::CompletionText(int bestDistance, int completeDistance) {
  if (bestDistance >= completeDistance) return "100%";
  return std::to_string(bestDistance / (completeDistance / 100)) + "%";
}

int StageManager::CoinPrice(std::string_view stage) const {
  const StageSlots* slots = FindSlots(stage);
  return slots != nullptr && slots->coinPrice != nullptr ? this->*slots->coinPrice : 0;
}

int StageManager::DuckPrice(std::string_view stage) const {
  const StageSlots* slots = FindSlots(stage);
  return slots != nullptr && slots->duckPrice != nullptr ? this->*slots->duckPrice : 0;
}

void StageManager::OnStart() {
  saveData = GlobalManager::Instance->DATA->SaveData();
  for (const StageSlots& slots : kSlots) this->*slots.distance = saveData->*slots.savedDistance;
  plat::GameObject* wallet = engine().FindWithTag("CoinDuckManager");
  coinduckmgr = wallet != nullptr ? wallet->GetComponent<CoinDuckManager>() : nullptr;
}

void StageManager::OnUpdate() {
  CoinAmount = saveData->CoinAmount;
  DuckAmount = saveData->DuckAmount;
  for (const StageSlots& slots : kSlots) {
    if (saveData->*slots.unlocked) ShowStage(slots);
  }
}

void StageManager::ShowStage(const StageSlots& slots) {
  SetShown(this->*slots.badge, true);
  if (slots.lockedView != nullptr) SetShown(this->*slots.lockedView, false);
  if (slots.unlockedView != nullptr) SetShown(this->*slots.unlockedView, true);
  if (plat::Label* text = this->*slots.percentText) {
    text->text = CompletionText(this->*slots.distance, this->*slots.completeDistance);
  }
}

void StageManager::PurchaseStageCoin(std::string_view stage) {
  if (const StageSlots* slots = FindSlots(stage); slots != nullptr && slots->coinPrice != nullptr) {
    Purchase(*slots, CoinPrice(stage), false);
  }
}

void StageManager::PurchaseStageDuck(std::string_view stage) {
  if (const StageSlots* slots = FindSlots(stage); slots != nullptr && slots->duckPrice != nullptr) {
    Purchase(*slots, DuckPrice(stage), true);
  }
}

void StageManager::Purchase(const StageSlots& slots, int price, bool ducks) {
  if (coinduckmgr == nullptr) return;
  const int spendable = ducks ? coinduckmgr->SpendableDucks() : coinduckmgr->SpendableCoins();
  if (spendable < price) {
    SetShown(ducks ? ranOutPanelDuck : ranOutPanel, true);
    return;
  }
  if (ducks) {
    coinduckmgr->ReduceDuck(price);
  } else {
    coinduckmgr->ReduceCoin(price);
  }
  saveData->*slots.unlocked = true;
  if (audioSource != nullptr && !purchaseSfx.empty()) audioSource->PlayOneShot(purchaseSfx);
  SaveGameData();
}

void StageManager::SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

}  // namespace game
