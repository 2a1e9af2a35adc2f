/*
 * Everything here turns on one number, ChooseGunInt. Browsing only moves it; each frame then reads
 * the slots from the save record, shows the display at that position, copies the wallet's amounts
 * and hands the gun's levels and buy status to the UpgradeHandler. A purchase or a use is shown by
 * the next frame's pass. OnStart has to run before a press, as it finds the wallet and takes the
 * slot snapshot that SetGunChoosed decides by.
 */
#include "meta/guns/GunSelector.h"

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "meta/guns/GunChooserScript.h"
#include "meta/guns/GunPurchaseUpgrade.h"
#include "core/GunTable.h"
#include "meta/guns/UpgradeHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"

namespace game {
namespace {

constexpr int kGunCount = static_cast<int>(GunTable::kCount);

template <class T>
T* ComponentOn(plat::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The shop position of a slot id; nothing for an id that is no gun.
void SetPosition(const SaveString& slot, int& position) {
  // A slot with no value leaves the position alone, while an empty id means an empty slot and
  // gives 0, which matches no gun because shop positions start at 1.
  if (!slot) return;
  if (slot->empty()) {
    position = 0;
  } else if (const ShopGun* gun = GunTable::Find(*slot)) {
    position = gun->position;
  }
}

}  // namespace

GunSelector::GunSelector() {
  DefineOperation("Increase", [this] { Increase(); });
  DefineOperation("Decrease", [this] { Decrease(); });
  DefineOperation("PurchaseGun", [this] { PurchaseGun(); });
  DefineOperation("SetGunChoosed", [this] { SetGunChoosed(); });
}

::SaveData& GunSelector::Save() { return *GlobalManager::Instance->DATA->SaveData(); }

void GunSelector::OnStart() {
  ChooseGunInt = 1;
  gunPrice = 0;
  gunInUse1 = Save().gun1Selected;
  gunInUse2 = Save().gun2Selected;
  slot2Unlocked = Save().gun2SlotUnlocked;
  coinDuckManager = ComponentOn<CoinDuckManager>(engine().FindWithTag("CoinDuckManager"));
  ReadSlotPositions();
}

void GunSelector::ReadSlotPositions() {
  // Slot 1 is read without SetPosition, so an empty id keeps its last position here instead of
  // turning it to 0 as for slot 2.
  const ShopGun* slot1 = Save().gun1Selected ? GunTable::Find(*Save().gun1Selected) : nullptr;
  if (slot1 != nullptr) gunSelectedInt1 = slot1->position;
  SetPosition(Save().gun2Selected, gunSelectedInt2);
}

void GunSelector::OnUpdate() {
  ReadSlotPositions();
  for (int position = 1; position <= kGunCount; ++position) {
    if (plat::GameObject* display = Guns[static_cast<std::size_t>(position - 1)].Get()) display->SetActive(position == ChooseGunInt);
  }
  if (coinDuckManager != nullptr) {
    CoinAmount = coinDuckManager->CoinAmount;
    DuckAmount = coinDuckManager->DuckAmount;
  }
  if (const ShopGun* gun = GunTable::AtPosition(ChooseGunInt)) ShowGun(*gun);
}

void GunSelector::ShowGun(const ShopGun& gun) {
  if (GunName != nullptr) GunName->text = std::string(gun.name);
  auto* handler = ComponentOn<UpgradeHandler>(Upgradehandler.Get());
  if (handler != nullptr) {
    handler->FillSpeedFillAmount = Save().*gun.fillspeed;
    handler->DamageFillAmount = Save().*gun.damage;
  }
  int status = UpgradeHandler::kNotOwned;
  if (Save().*gun.unlocked) {
    const auto* upgrades = ComponentOn<GunPurchaseUpgrade>(gpu.Get());
    // This runs every frame, so without the check it would make a control pressable again while
    // its raise lock still runs.
    if (upgrades != nullptr && upgrades->isUpgradeButtonEnabled) SetRaiseControls(true);
    status = InSlot(gun.position) ? UpgradeHandler::kInUse : UpgradeHandler::kOwnedFree;
  } else {
    gunPrice = gun.price;
    if (GunPriceText != nullptr) GunPriceText->text = std::to_string(gunPrice);
    SetRaiseControls(false);
  }
  if (handler != nullptr) {
    handler->GunBuyStatus = status;
    handler->ChangeGun();
  }
}

void GunSelector::SetRaiseControls(bool pressable) const {
  for (plat::GameObject* control : engine().FindAllWithTag("UpgradeGunBtn")) {
    if (auto* button = control->GetComponent<plat::Button>()) button->SetPressable(pressable);
  }
}

// Wraps at both ends: with four guns, next from 4 gives 1 and previous from 1 gives 4.
void GunSelector::Increase() { ChooseGunInt = ChooseGunInt >= kGunCount ? 1 : ChooseGunInt + 1; }

void GunSelector::Decrease() { ChooseGunInt = ChooseGunInt <= 1 ? kGunCount : ChooseGunInt - 1; }

// The price comes from the gun table at the press, so a press before the tab's first frame
// cannot buy for the price of nothing.
void GunSelector::PurchaseGun() {
  const ShopGun* gun = GunTable::AtPosition(ChooseGunInt);
  // Price 0 marks the gun that is not for sale, and an owned gun must not be charged for again.
  if (gun == nullptr || gun->price == 0 || Save().*gun->unlocked || coinDuckManager == nullptr) return;
  gunPrice = gun->price;
  // For a price of 1000, a balance of 1000 opens the panel and 1001 buys.
  if (gunPrice >= coinDuckManager->SpendableCoins()) {
    if (RanOutOfCoinPanel != nullptr) RanOutOfCoinPanel->SetActive(true);
    return;
  }
  coinDuckManager->ReduceCoin(gunPrice);
  // Set in the same press as the charge, so a second press stops at the check above; the save
  // comes after it to include the new gun.
  Save().*gun->unlocked = true;
  if (audioSource != nullptr && !purchaseSfx.empty()) audioSource->PlayOneShot(purchaseSfx);
  GlobalManager::Instance->DATA->SaveGameData(false);
}

// Only a gun that is owned and in no slot can be used (the only status that shows the control).
void GunSelector::SetGunChoosed() {
  const ShopGun* gun = GunTable::AtPosition(ChooseGunInt);
  if (gun == nullptr || !gunInUse1 || gunInUse1->empty()) return;
  if (!(Save().*gun->unlocked) || InSlot(gun->position)) return;
  // Tests the snapshot from OnStart, not the live record: if slot 2 started open and empty, using
  // gun 3 and then gun 4 puts both into slot 2 in turn.
  const bool intoSlot2 = slot2Unlocked && gunInUse2 && gunInUse2->empty();
  (intoSlot2 ? Save().gun2Selected : Save().gun1Selected) = std::string(gun->id);
  (intoSlot2 ? gunSelectedInt2 : gunSelectedInt1) = gun->position;
  if (gunChooser == nullptr) return;
  if (intoSlot2) {
    gunChooser->ChangeGun2(gun->id);
  } else {
    gunChooser->ChangeGun1(gun->id);
  }
}

}  // namespace game
