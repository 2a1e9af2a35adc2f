/*
 * Raises a gun's damage or fill speed level for coins, with one set of code serving both stats
 * through the member-pointer records kDamage and kFillSpeed. Each frame CheckPrice takes the gun
 * picked in the selector and, for a stat below the top level, derives the price from the saved
 * level. Raise refreshes those prices first, then checks ownership, lock, level and balance before
 * it takes the coins, lifts the saved level and stores the save.
 */
#include "meta/guns/GunPurchaseUpgrade.h"

#include <algorithm>

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/GunTable.h"
#include "meta/guns/GunSelector.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"

namespace game {
// Entries are matched by position, so their order must follow the fields of Stat. The ShopGun
// entries lead to members that are themselves pointers into the save record, which is why a level
// is read in two steps.
const GunPurchaseUpgrade::Stat GunPurchaseUpgrade::kDamage{
    &ShopGun::damage,
    &ShopGun::damagePrice,
    &GunPurchaseUpgrade::damageUpgradePrice,
    &GunPurchaseUpgrade::amountUpgradeDamage,
    &GunPurchaseUpgrade::maxDamage,
    &GunPurchaseUpgrade::payDamage,
    &LevelCopies::damage};

const GunPurchaseUpgrade::Stat GunPurchaseUpgrade::kFillSpeed{
    &ShopGun::fillspeed,
    &ShopGun::fillspeedPrice,
    &GunPurchaseUpgrade::fillSpeedUpgradePrice,
    &GunPurchaseUpgrade::amountUpgradeFillSpeed,
    &GunPurchaseUpgrade::maxFillSpeed,
    &GunPurchaseUpgrade::payFillSpeed,
    &LevelCopies::fillSpeed};

GunPurchaseUpgrade::GunPurchaseUpgrade() {
  DefineOperation("IncreaseGunDamageMultiplier", [this] { IncreaseGunDamageMultiplier(); });
  DefineOperation("IncreaseGunFillSpeedMultiplier", [this] { IncreaseGunFillSpeedMultiplier(); });
}

::SaveData& GunPurchaseUpgrade::Save() { return *GlobalManager::Instance->DATA->SaveData(); }

void GunPurchaseUpgrade::OnStart() {
  for (const ShopGun& gun : GunTable::All()) {
    // The inner step picks the gun's save field for this stat, the outer one reads it from the
    // save record.
    for (const Stat* stat : {&kDamage, &kFillSpeed}) levels[GunTable::IndexOf(gun.id)].*stat->copy = Save().*(gun.*stat->level);
  }
  gunSelector = gunSelectorObj != nullptr ? gunSelectorObj->GetComponent<GunSelector>() : nullptr;
  coinDuckManager = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  isUpgradeButtonEnabled = true;
}

void GunPurchaseUpgrade::OnUpdate() {
  ReleaseLocks();
  CheckPrice();
  if (coinDuckManager != nullptr) {
    CoinAmount = coinDuckManager->CoinAmount;
    DuckAmount = coinDuckManager->DuckAmount;
  }
}

void GunPurchaseUpgrade::CheckPrice() {
  if (gunSelector != nullptr) whichGun = gunSelector->ChooseGunInt;
  const ShopGun* gun = GunTable::AtPosition(whichGun);
  if (gun == nullptr) return;
  CheckPrice(*gun, kDamage);
  CheckPrice(*gun, kFillSpeed);
}

// Below the top level: the price, in the save record and the stat's text, with the marker
// hidden; at the top level the marker shows and the price stays as it was.
void GunPurchaseUpgrade::CheckPrice(const ShopGun& gun, const Stat& stat) {
  const int level = Save().*(gun.*stat.level);
  if (level >= GunTable::kTopLevel) {
    SetShown(this->*stat.maxMarker, true);
    return;
  }
  // A saved level of 0 is priced as level 1.
  this->*stat.price = GunTable::RaisePrice(std::max(level, 1));
  Save().*(gun.*stat.savedPrice) = this->*stat.price;
  if (plat::Label* text = (this->*stat.priceText).Get()) text->text = std::to_string(this->*stat.price);
  SetShown(this->*stat.maxMarker, false);
}

void GunPurchaseUpgrade::IncreaseGunDamageMultiplier() { Raise(kDamage); }

void GunPurchaseUpgrade::IncreaseGunFillSpeedMultiplier() { Raise(kFillSpeed); }

void GunPurchaseUpgrade::Raise(const Stat& stat) {
  // Refreshes whichGun and the prices, so a press right after a change of gun pays for the gun
  // selected now, not the one of the last frame.
  CheckPrice();
  const ShopGun* gun = GunTable::AtPosition(whichGun);
  plat::Button* control = (this->*stat.control).Get();
  // Tested here too, so a greyed control refuses the raise however the operation is called; with
  // no control set, nothing counts as locked.
  const bool locked = control != nullptr && !control->Pressable();
  if (gun == nullptr || !(Save().*gun->unlocked) || locked || coinDuckManager == nullptr) return;
  // A reference into the save record: the increment below is what SaveGameData stores.
  SaveInt32& level = Save().*(gun->*stat.level);
  if (level >= GunTable::kTopLevel) return;
  const int price = this->*stat.price;
  if (coinDuckManager->SpendableCoins() < price) {
    SetShown(RanOutOfCoinPanel, true);
    return;
  }
  if (control != nullptr) DeactiveButtonForAWhile(*control, kLockSeconds);
  // Positions count from 1, so the gun at position 1 has its display in guns[0].
  plat::GameObject* display = guns[static_cast<std::size_t>(whichGun - 1)].Get();
  if (auto* animator = display != nullptr ? display->GetComponent<plat::Animator>() : nullptr) animator->Play("UpgradeAnim");
  coinDuckManager->ReduceCoin(price);
  level += 1;
  // The copy was filled once in OnStart and must follow each raise by hand.
  levels[GunTable::IndexOf(gun->id)].*stat.copy = level;
  if (audioSource != nullptr && !upgradeSfx.empty()) audioSource->PlayOneShot(upgradeSfx);
  SaveGameData();
}

void GunPurchaseUpgrade::SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

void GunPurchaseUpgrade::DeactiveButtonForAWhile(plat::Button& control, double seconds) {
  plat::Log("deactive");
  isUpgradeButtonEnabled = false;
  locks_.Lock(control, time().realTime + seconds);
}

// The first lock to end sets the flag again, and with it the gun tab makes both raise controls
// pressable, the other one too while its own second still runs.
void GunPurchaseUpgrade::ReleaseLocks() {
  if (locks_.Release(time().realTime)) isUpgradeButtonEnabled = true;
}

}  // namespace game
