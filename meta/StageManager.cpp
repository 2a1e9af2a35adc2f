/*
 * Shows progress on the map's unlocked stages and sells the locked ones. OnStart takes the save
 * record, best distances and wallet that the later steps use. A purchase changes no stage view
 * itself: it sets the unlocked flag in the record, and the next OnUpdate reads that flag and swaps
 * the views.
 */
#include "meta/StageManager.h"

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Label.h"

namespace game {
std::string StageManager::CompletionText(int bestDistance, int completeDistance) {
  if (bestDistance >= completeDistance) return "100%";
  // Whole-number division by one percent of the distance: 1500 of 4000 gives 1500 / 40 = 37, shown
  // as "37%". The complete distance must be at least 100 here, or the divisor is 0.
  return std::to_string(bestDistance / (completeDistance / 100)) + "%";
}

int StageManager::CoinPrice(std::string_view stage) const {
  const StageInfo* row = StageTable::Find(stage);
  return row != nullptr ? coinPrices[StageTable::IndexOf(*row)] : 0;
}

int StageManager::DuckPrice(std::string_view stage) const {
  const StageInfo* row = StageTable::Find(stage);
  return row != nullptr ? duckPrices[StageTable::IndexOf(*row)] : 0;
}

void StageManager::OnStart() {
  saveData = GlobalManager::Instance->DATA->SaveData();
  // stage.distance is a pointer to member that picks the stage's own field in the record. The
  // values are copied once, so later changes to the record do not move the percentages.
  for (const StageInfo& stage : StageTable::All()) distanceAmounts[StageTable::IndexOf(stage)] = saveData->*stage.distance;
  coinduckmgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
}

void StageManager::OnUpdate() {
  CoinAmount = saveData->CoinAmount;
  DuckAmount = saveData->DuckAmount;
  for (const StageInfo& stage : StageTable::All()) {
    if (saveData->*stage.unlocked) ShowStage(StageTable::IndexOf(stage));
  }
}

void StageManager::ShowStage(std::size_t index) {
  const StageParts& shown = parts[index];
  SetShown(shown.badge, true);
  SetShown(shown.lockedView, false);
  SetShown(shown.unlockedView, true);
  if (shown.percentText != nullptr) {
    shown.percentText->text = CompletionText(distanceAmounts[index], completeDistances[index]);
  }
}

// The first stage is owned from the start and is not for sale.
void StageManager::PurchaseStageCoin(std::string_view stage) {
  if (const StageInfo* row = StageTable::Find(stage); row != nullptr && row->coinPrice != 0) {
    Purchase(*row, CoinPrice(stage), false);
  }
}

void StageManager::PurchaseStageDuck(std::string_view stage) {
  // The coin price is tested for ducks too, since a 0 there marks a stage as not for sale.
  if (const StageInfo* row = StageTable::Find(stage); row != nullptr && row->coinPrice != 0) {
    Purchase(*row, DuckPrice(stage), true);
  }
}

void StageManager::Purchase(const StageInfo& stage, int price, bool ducks) {
  if (coinduckmgr == nullptr || saveData->*stage.unlocked) return;
  const int spendable = ducks ? coinduckmgr->SpendableDucks() : coinduckmgr->SpendableCoins();
  // A balance equal to the price is enough.
  if (spendable < price) {
    SetShown(ducks ? ranOutPanelDuck : ranOutPanel, true);
    return;
  }
  if (ducks) {
    coinduckmgr->ReduceDuck(price);
  } else {
    coinduckmgr->ReduceCoin(price);
  }
  // Set before SaveGameData runs, so the unlock is already in the record when it is saved.
  saveData->*stage.unlocked = true;
  if (audioSource != nullptr && !purchaseSfx.empty()) audioSource->PlayOneShot(purchaseSfx);
  SaveGameData();
}

void StageManager::SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

}  // namespace game
