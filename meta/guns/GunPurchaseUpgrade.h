#pragma once

#include <array>
#include <string>

#include "core/GunTable.h"
#include "core/save/SaveData.h"
#include "meta/ControlLocks.h"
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
class GunSelector;

// Raises the damage and fill-speed levels of the gun shown in the shop's gun tab, from 1 up to 8,
// for 100 coins times the level the stat stands at (coins equal to the price are enough). Every
// frame it shows the two prices of the gun shown, or a max marker for a stat at the top level.
// A raise plays "UpgradeAnim" on the gun's display and locks its control for a second of real
// time. While a lock runs the gun tab leaves the raise controls alone; the first lock to end lets
// it make both pressable again, the other control too while its own second still runs.
//
// A raise reads the gun shown and the price at the press, and checks the wallet's spendable
// balance (the balance after every change so far): a press before the first frame, or taps that
// come together within one frame, can neither raise for nothing, raise a gun the player does not
// own, nor spend what is not there. The raise of a control that is not pressable does nothing.
class GunPurchaseUpgrade : public plat::Component {
 public:
  static constexpr double kLockSeconds = 1.0;

  // Copies of the saved levels of each gun of the gun table, updated after each raise.
  struct LevelCopies {
    int damage = 1;
    int fillSpeed = 1;
  };
  std::array<LevelCopies, GunTable::kCount> levels{};
  // The game's names for the four guns' copies.
  int& gun1DamageMultiplier = levels[GunTable::IndexOf("gun1")].damage;
  int& gun2DamageMultiplier = levels[GunTable::IndexOf("gun2")].damage;
  int& gun3DamageMultiplier = levels[GunTable::IndexOf("gun3")].damage;
  int& gun4DamageMultiplier = levels[GunTable::IndexOf("gun4")].damage;
  int& gun1RefillSpeedMultipler = levels[GunTable::IndexOf("gun1")].fillSpeed;
  int& gun2RefillSpeedMultipler = levels[GunTable::IndexOf("gun2")].fillSpeed;
  int& gun3RefillSpeedMultipler = levels[GunTable::IndexOf("gun3")].fillSpeed;
  int& gun4RefillSpeedMultipler = levels[GunTable::IndexOf("gun4")].fillSpeed;
  plat::ObjectRef gunSelectorObj;  // set in the scene: carries the GunSelector
  plat::Ref<GunSelector> gunSelector;          // found on it before the first frame
  int whichGun = 1;                            // shop position of the gun shown
  plat::Ref<plat::Label> amountUpgradeFillSpeed;  // set in the scene: the two prices
  plat::Ref<plat::Label> amountUpgradeDamage;
  int fillSpeedUpgradePrice = 0;
  int damageUpgradePrice = 0;
  plat::ObjectRef maxFillSpeed;  // set in the scene: the max markers
  plat::ObjectRef maxDamage;
  plat::Ref<CoinDuckManager> coinDuckManager;  // found before the first frame ("CoinDuckManager")
  int CoinAmount = 0;                          // the wallet's shown amounts, refreshed every frame
  int DuckAmount = 0;
  plat::ObjectRef RanOutOfCoinPanel;  // set in the scene
  plat::Ref<plat::Button> payFillSpeed;           // set in the scene: the raise controls
  plat::Ref<plat::Button> payDamage;
  std::array<plat::ObjectRef, GunTable::kCount> guns{};  // set in the scene: the gun displays in shop order, each with "UpgradeAnim"
  bool isUpgradeButtonEnabled = true;        // false from a lock's start until the first lock ends
  plat::Ref<plat::SoundSource> audioSource;  // set in the scene: plays `upgradeSfx` on a raise
  std::string upgradeSfx;

  GunPurchaseUpgrade();
  void OnStart() override;
  void OnUpdate() override;

  void IncreaseGunDamageMultiplier();
  void IncreaseGunFillSpeedMultiplier();
  void CheckPrice();
  void SaveGameData();
  void DeactiveButtonForAWhile(plat::Button& control, double seconds);

 private:
  // Where one of the two stats lives: its level and price in the save record (through the gun
  // table), and its price, text, marker, control and level copies here.
  struct Stat {
    SaveInt32 SaveData::* ShopGun::*level;
    SaveInt32 SaveData::* ShopGun::*savedPrice;
    int GunPurchaseUpgrade::*price;
    plat::Ref<plat::Label> GunPurchaseUpgrade::*priceText;
    plat::ObjectRef GunPurchaseUpgrade::*maxMarker;
    plat::Ref<plat::Button> GunPurchaseUpgrade::*control;
    int LevelCopies::*copy;
  };
  static const Stat kDamage;
  static const Stat kFillSpeed;

  static ::SaveData& Save();
  void CheckPrice(const ShopGun& gun, const Stat& stat);
  void Raise(const Stat& stat);
  // Gives back the controls whose lock is over; the first to end sets isUpgradeButtonEnabled.
  void ReleaseLocks();

  ControlLocks locks_;
};

}  // namespace game
