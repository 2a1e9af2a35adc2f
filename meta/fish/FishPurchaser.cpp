#include "meta/fish/FishPurchaser.h"

#include <algorithm>

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "meta/fish/DailyBonusController.h"
#include "meta/fish/FishTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"

namespace game {

FishPurchaser::FishPurchaser() {
  DefineOperation("SpinTheFish", [this] { SpinTheFish(); });
}

int FishPurchaser::SpinPrice(int owned) {
  const int fishCount = static_cast<int>(FishTable::All().size());
  return owned >= 1 && owned < fishCount ? owned * kPricePerOwnedFish : 0;
}

void FishPurchaser::OnStart() {
  saveData = GlobalManager::Instance->DATA->SaveData();
  CheckFishUnlocked();
}

void FishPurchaser::CheckFishUnlocked() {
  plat::Log("checkFishUnlocked");
  if (!saveData->fish1_unlocked) return;
  const int owned = FishTable::OwnedInOrder(*saveData);
  if (owned == static_cast<int>(FishTable::All().size())) {
    if (SpinPanel != nullptr) SpinPanel->SetActive(false);
    if (unlockedAll != nullptr) unlockedAll->SetActive(true);
    return;
  }
  if (owned == 0) return;  // a gap in the owned fish: no price fits
  fishPrice = SpinPrice(owned);
  if (fishPriceTx != nullptr) fishPriceTx->text = std::to_string(fishPrice);
}

// The coins are checked against the saved amount and against the wallet's balance after the changes
// still counting, so that a raise paid just before cannot be spent again here.
void FishPurchaser::SpinTheFish() {
  plat::GameObject* walletObject = engine().FindWithTag("CoinDuckManager");
  auto* wallet = walletObject != nullptr ? walletObject->GetComponent<CoinDuckManager>() : nullptr;
  const int coins = wallet != nullptr ? std::min(saveData->CoinAmount, wallet->SpendableCoins()) : saveData->CoinAmount;
  if (coins < fishPrice) {
    if (ranOutCoinPanel != nullptr) ranOutCoinPanel->SetActive(true);
    return;
  }
  if (wallet != nullptr) wallet->ReduceCoin(fishPrice);
  GlobalManager::Instance->DATA->SaveGameData(false);
  if (audioSource != nullptr && !purchaseSfx.empty()) audioSource->PlayOneShot(purchaseSfx);
  if (spinButton != nullptr) spinButton->SetPressable(false);
  plat::GameObject* board = engine().FindWithTag("BonusBoard");
  if (auto* wheel = board != nullptr ? board->GetComponent<DailyBonusController>() : nullptr) wheel->ChoiceRandom();
}

}  // namespace game
