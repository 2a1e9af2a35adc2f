#include "meta/fish/FishPurchaser.h"

#include <algorithm>

#include "core/CoinDuckManager.h"
#include "core/FishTable.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "meta/fish/DailyBonusController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"

namespace game {

FishPurchaser::FishPurchaser() {
  DefineOperation("SpinTheFish", [this] { SpinTheFish(); });
  DefineOperation("ReadyForSpin", [this] { ReadyForSpin(); });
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
//
// The fish is won when the spin is paid: the new balance and the fish's unlock go into the record
// together and are written at once, and the wheel only shows the win. Whatever stops the wheel (the
// panel closed, the back key, the shop left, the app killed), the coins never leave without the fish.
void FishPurchaser::SpinTheFish() {
  auto* wallet = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  DailyBonusController* wheel = Wheel();
  if (spinPaid_ || wallet == nullptr || wheel == nullptr || FishTable::NextToUnlock(*saveData) == nullptr) return;
  if (std::min(saveData->CoinAmount, wallet->SpendableCoins()) < fishPrice) {
    if (ranOutCoinPanel != nullptr) ranOutCoinPanel->SetActive(true);
    return;
  }
  spinPaid_ = true;
  wallet->ReduceCoin(fishPrice);  // the record takes the new balance at once
  wheel->unlockFish();
  GlobalManager::Instance->DATA->SaveGameData(false);
  if (audioSource != nullptr && !purchaseSfx.empty()) audioSource->PlayOneShot(purchaseSfx);
  if (spinButton != nullptr) spinButton->SetPressable(false);
  wheel->ChoiceRandom();
}

// The egg panel opens on the wheel each time (or on the notice once every fish is owned). After a
// paid spin it shows the wheel as the spin left it, its control still disabled: the next spin, at
// the next price, waits for the next shop visit. A spin still turning goes on turning instead.
void FishPurchaser::ReadyForSpin() {
  DailyBonusController* wheel = Wheel();
  if (saveData == nullptr || wheel == nullptr || wheel->IsTurning()) return;
  wheel->ShowWheel();
  if (spinPaid_) return;
  CheckFishUnlocked();
  if (spinButton != nullptr) spinButton->SetPressable(true);
}

DailyBonusController* FishPurchaser::Wheel() const {
  return plat::FindComponentWithTag<DailyBonusController>(engine(), "BonusBoard", true);
}

}  // namespace game
