/*
 * Keeps the coin and duck balances in the save record and lets the numbers on screen catch up. A
 * change is added to the balance after all earlier changes, stored as the new target, written to
 * the record, and only then handed to the count that moves CoinAmount or DuckAmount frame by
 * frame. Coins and ducks follow the same path with separate counts, so both can run at once.
 */
#include "core/CoinDuckManager.h"

#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/SaturatingAdd.h"
#include "core/WalletAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/ui/Label.h"

namespace game {
namespace {

// A scene may leave a label unset; the balance then still changes, just without being displayed.
void Show(const plat::Ref<plat::Label>& text, int amount) {
  if (text != nullptr) text->text = std::to_string(amount);
}

// A change is the player's at once: the record takes the new balance and the whole record is
// written with everything else the frame changed (the thing bought, the goal reached), so neither
// a quit nor a kill can keep the one without the other. Only the shown number counts.
void SaveBalance(SaveInt32 SaveData::*balance, int amount) {
  // Needs a live GlobalManager with DATA set and its record loaded, since neither pointer is
  // tested.
  GameDataManager& data = *GlobalManager::Instance->DATA;
  data.SaveData()->*balance = amount;
  data.SaveGameData(false);
}

}  // namespace

CoinDuckManager::CoinDuckManager() {
  DefineOperation("ForceDestroyBanner", [this] { ForceDestroyBanner(); });
  DefineOperation("FindBlackPanel", [this] { FindBlackPanel(); });
}

void CoinDuckManager::OnStart() {
  plat::Log("coinduckmgr");
  // Must come before FindBlackPanel, which hands the panel over only if adsManager has been found.
  FindAdsManager();
  ShowSavedAmounts();
  DuckCollected = 0;
  CoinCollected = 0;
  Invoke("ForceDestroyBanner", 4.0);
  FindBlackPanel();
}

void CoinDuckManager::FindAdsManager() {
  adsManager = plat::FindComponentWithTag<WalletAds>(engine(), "AdsManager");
  if (adsManager != nullptr) adsManager->RequestRewardBasedVideo();
}

void CoinDuckManager::ShowSavedAmounts() {
  const ::SaveData& saved = *GlobalManager::Instance->DATA->SaveData();
  // Shown value and target start equal, so the scene opens on the saved balance instead of
  // counting up from 0.
  CoinAmount = coinTargetLerp = saved.CoinAmount;
  DuckAmount = duckTargetLerp = saved.DuckAmount;
  Show(CoinText, CoinAmount);
  Show(DuckText, DuckAmount);
}

// With 100 coins and 80 just spent, CoinAmount is still near 100 but this gives 20, so a second
// purchase for 50 can be refused.
int CoinDuckManager::SpendableCoins() const { return coinCount_.Running() ? coinTargetLerp : CoinAmount; }
int CoinDuckManager::SpendableDucks() const { return duckCount_.Running() ? duckTargetLerp : DuckAmount; }

void CoinDuckManager::AddCoin(int amount) {
  // Adding to the target keeps quick changes whole: from 100, +50 and then +30 in one frame give
  // 150 and 180. Adding to the shown 100 would lose the 50.
  coinTargetLerp = SaturatingAdd(SpendableCoins(), amount);
  SaveBalance(&SaveData::CoinAmount, coinTargetLerp);
  CoinCountTo(coinTargetLerp);
}

// The amount is not compared with the balance here; that check belongs to the caller.
void CoinDuckManager::ReduceCoin(int amount) { AddCoin(-amount); }

void CoinDuckManager::AddDuck(int amount) {
  duckTargetLerp = SaturatingAdd(SpendableDucks(), amount);
  SaveBalance(&SaveData::DuckAmount, duckTargetLerp);
  DuckCountTo(duckTargetLerp);
}

void CoinDuckManager::ReduceDuck(int amount) { AddDuck(-amount); }

void CoinDuckManager::CountToSavedAmounts() {
  const ::SaveData& saved = *GlobalManager::Instance->DATA->SaveData();
  // The record already holds these balances, so nothing is saved. Both targets are set because the
  // spendable amounts are read from them while the counts run.
  coinTargetLerp = saved.CoinAmount;
  duckTargetLerp = saved.DuckAmount;
  CoinCountTo(coinTargetLerp);
  DuckCountTo(duckTargetLerp);
}

void CoinDuckManager::CoinCountTo(int target) {
  // CoinAmount is passed by reference and moves with each step: from 100 to 20 over 0.5 seconds,
  // it stands at 60 after 0.25.
  coinCount_.CountTo<int>(CoinAmount, target, CountDuration, [this](int shown) { Show(CoinText, shown); });
}

void CoinDuckManager::DuckCountTo(int target) {
  duckCount_.CountTo<int>(DuckAmount, target, CountDuration, [this](int shown) { Show(DuckText, shown); });
}

void CoinDuckManager::FindBlackPanel() {
  plat::GameObject* panel = engine().FindWithTag("blackPanel", true);
  if (panel == nullptr) {
    plat::Log("blackpanel not found!");
    return;
  }
  if (adsManager != nullptr) adsManager->TakeOverlay(panel);
}

}  // namespace game
