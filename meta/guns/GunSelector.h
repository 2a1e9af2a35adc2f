#pragma once

#include <array>
#include <string>

#include "core/GunTable.h"
#include "core/save/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Button;
class GameObject;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

class CoinDuckManager;
class GunChooserScript;

// The shop's gun tab: one gun at a time in shop order (previous and next go round), its name, its
// two level bars, and its status entry: buy with the price, use, or in use. The raise controls
// (tagged "UpgradeGunBtn") can be pressed only while the gun shown is owned and no raise lock runs.
//
// Buying needs more coins than the price: coins equal to the price are not enough and open the
// not-enough panel. The check is made against the wallet's spendable balance (the balance after
// every change so far), so two quick presses never spend what is not there.
//
// Use puts the gun shown into a slot, decided by what the slots held when the tab started: into
// slot 2 when slot 2 was open and empty then (a second use in the same visit replaces that gun
// again), otherwise into slot 1. The gun goes into the chooser's slot (`gunChooser`), which writes
// it into the save record and PassData at once, so the next run carries it. Which gun sits in
// which slot is read from the save record every frame, so that the status follows the chooser.
class GunSelector : public plat::Component {
 public:
  int ChooseGunInt = 1;                    // shop position of the gun shown, 1 to the number of guns
  std::array<plat::ObjectRef, GunTable::kCount> Guns{};  // set in the scene: the gun displays in shop order
  plat::Ref<plat::Button> PrevBtn;         // set in the scene: the browse controls
  plat::Ref<plat::Button> NextBtn;
  plat::Ref<plat::Label> GunName;           // set in the scene
  plat::ObjectRef Upgradehandler;  // set in the scene: carries the UpgradeHandler
  plat::Ref<plat::Label> GunPriceText;      // set in the scene
  int gunPrice = 0;                         // price of the gun last shown while not owned
  SaveString gunInUse1;                     // the saved slot ids, read when the tab starts
  SaveString gunInUse2;
  int gunSelectedInt1 = 0;                  // shop positions of the slots' guns (0: slot 2 empty)
  int gunSelectedInt2 = 0;
  bool slot2Unlocked = false;               // read when the tab starts
  plat::Ref<CoinDuckManager> coinDuckManager;  // found before the first frame ("CoinDuckManager")
  int CoinAmount = 0;                       // the wallet's shown amounts, refreshed every frame
  int DuckAmount = 0;
  plat::ObjectRef RanOutOfCoinPanel;  // set in the scene
  plat::ObjectRef gpu;          // set in the scene: carries the GunPurchaseUpgrade
  plat::Ref<GunChooserScript> gunChooser;   // set in the scene: takes a used gun into its slot
  plat::Ref<plat::SoundSource> audioSource;  // set in the scene: plays `purchaseSfx` on a purchase
  std::string purchaseSfx;

  GunSelector();
  void OnStart() override;
  void OnUpdate() override;

  void Increase();
  void Decrease();
  void PurchaseGun();
  void SetGunChoosed();

 private:
  static ::SaveData& Save();
  // The slots' shop positions from the save record's slot ids; an id that is no gun leaves its
  // position as it was.
  void ReadSlotPositions();
  void ShowGun(const ShopGun& gun);
  void SetRaiseControls(bool pressable) const;
  bool InSlot(int position) const { return position == gunSelectedInt1 || position == gunSelectedInt2; }
};

}  // namespace game
