/*
 * Keeps the two gun slots in step between the members here, the save record and PassData. OnStart
 * loads the ids from the save; ChangeGun1 and ChangeGun2 write all three and store the save.
 * OnUpdate redraws the slot pictures, choice controls and markers from the members and the save,
 * so the two change methods leave the drawing to the next frame. Choosable guards both slots, and
 * Slot2Affordable decides both the buy control's state and the sale itself.
 */
#include "meta/guns/GunChooserScript.h"

#include <algorithm>

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/GunTable.h"
#include "core/PassData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"

namespace game {
namespace {

void SetPressable(const plat::Ref<plat::Button>& control, bool pressable) {
  if (control != nullptr) control->SetPressable(pressable);
}

}  // namespace

const GunChooserScript::GunChoice* GunChooserScript::ChoiceOf(std::string_view gun) const {
  // An id outside the table counts as no gun when its row lands at or past the end of choices; the
  // bounds check turns that into null.
  const std::size_t row = GunTable::IndexOf(gun);
  return row < choices.size() ? &choices[row] : nullptr;
}

GunChooserScript::GunChooserScript() {
  DefineOperation("OpenPanel", [this] { OpenPanel(); });
  DefineOperation("ActivateSlot2", [this] { ActivateSlot2(); });
}

void GunChooserScript::OnStart() {
  coinduckmgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  Gun1Selected = Save().gun1Selected.value_or("");
  Gun2Selected = Save().gun2Selected.value_or("");
  // Both ids are copied as they stand, even one that is no gun. ShowSlot skips such ids, so an
  // empty slot reaches PassData through this copy.
  if (PassData::Instance != nullptr) {
    PassData::Instance->gun1Selected = Gun1Selected;
    PassData::Instance->gun2Selected = Gun2Selected;
  }
}

void GunChooserScript::OnUpdate() {
  coinAmount = Save().CoinAmount;
  SetShown(gun2SlotUnlocked, Save().gun2SlotUnlocked);
  SetShown(gun2SlotLocked, !Save().gun2SlotUnlocked);
  ShowSlot(Gun1Selected, Gun1SpriteSlot, &PassData::gun1Selected);
  ShowSlot(Gun2Selected, Gun2SpriteSlot, &PassData::gun2Selected);
  ShowControlsAndMarkers();
  SetPressable(slot2BuyControl, Slot2Affordable());
}

bool GunChooserScript::Slot2Affordable() const {
  return coinduckmgr != nullptr && coinduckmgr->SpendableCoins() >= GunTable::kSlot2Price;
}

void GunChooserScript::ShowSlot(const std::string& gun, const plat::Ref<plat::Image>& picture, std::string PassData::*passed) {
  const GunChoice* choice = ChoiceOf(gun);
  // For an id that is no gun, both the picture and the PassData copy keep their last value.
  if (choice == nullptr) return;
  if (PassData::Instance != nullptr) PassData::Instance->*passed = gun;
  if (picture != nullptr) picture->picture = choice->picture;
}

// Only the guns the player owns and that sit in no slot can be chosen. The markers are left as
// they are while neither slot holds a gun of the table.
void GunChooserScript::ShowControlsAndMarkers() {
  const bool anySlotKnown = ChoiceOf(Gun1Selected) != nullptr || ChoiceOf(Gun2Selected) != nullptr;
  for (const ShopGun& gun : GunTable::All()) {
    const GunChoice& choice = choices[GunTable::IndexOf(gun.id)];
    const bool inSlot = gun.id == Gun1Selected || gun.id == Gun2Selected;
    const bool owned = Save().*gun.unlocked;
    // List 0 belongs to slot 1 and list 1 to slot 2, and both get the same state. An owned gun in
    // slot 1 is greyed and marked in use in both lists, with its lock hidden.
    for (std::size_t list = 0; list < choice.controls.size(); ++list) {
      SetPressable(choice.controls[list], owned && !inSlot);
      SetShown(choice.notOwned[list], !owned);
      if (anySlotKnown) SetShown(choice.inUse[list], inSlot);
    }
  }
}

void GunChooserScript::OpenPanel() {
  for (const ShopGun& gun : GunTable::All()) {
    // Goes by ownership alone; the next OnUpdate also greys the guns in a slot, and Choosable
    // applies the same rule to the choice itself.
    for (const plat::Ref<plat::Button>& control : choices[GunTable::IndexOf(gun.id)].controls) SetPressable(control, Save().*gun.unlocked);
  }
}

bool GunChooserScript::Choosable(std::string_view gun, std::string_view otherSlot) const {
  const ShopGun* shopGun = GunTable::Find(gun);
  // Picking the gun already in the same slot passes and just stores it again.
  return shopGun != nullptr && Save().*shopGun->unlocked && gun != otherSlot;
}

void GunChooserScript::ChangeGun1(std::string_view gun) {
  if (!Choosable(gun, Gun2Selected)) return;
  Gun1Selected = std::string(gun);
  if (PassData::Instance != nullptr) PassData::Instance->gun1Selected = Gun1Selected;
  Save().gun1Selected = Gun1Selected;
  SaveGameData();
}

void GunChooserScript::ChangeGun2(std::string_view gun) {
  if (!Choosable(gun, Gun1Selected) || !Save().gun2SlotUnlocked) return;
  Gun2Selected = std::string(gun);
  if (PassData::Instance != nullptr) PassData::Instance->gun2Selected = Gun2Selected;
  Save().gun2Selected = Gun2Selected;
  SaveGameData();
}

// Opens slot 2 for its price, checked against the wallet's spendable balance (the balance after
// every change so far), so that two quick presses never pay twice or spend what is not there.
// Short of the price it does nothing: no panel opens (the buy control shows greyed meanwhile).
void GunChooserScript::ActivateSlot2() {
  // Slot2Affordable is also false without a coin manager, so coinduckmgr is not null below.
  if (Save().gun2SlotUnlocked || !Slot2Affordable()) return;
  coinduckmgr->ReduceCoin(GunTable::kSlot2Price);
  Save().gun2SlotUnlocked = true;
  if (audioSource != nullptr && !purchaseSfx.empty()) audioSource->PlayOneShot(purchaseSfx);
  SaveGameData();
  SetShown(gunbuyslot2Panel, false);
}

::SaveData& GunChooserScript::Save() { return *GlobalManager::Instance->DATA->SaveData(); }

void GunChooserScript::SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

}  // namespace game
