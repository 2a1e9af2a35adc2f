#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/GunTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Button;
class GameObject;
class Image;
class SoundSource;
}  // namespace plat

struct SaveData;

namespace game {

class CoinDuckManager;
class PassData;

// The gun chooser: every gun of the gun table twice, a list for each gun slot, and the sale of slot 2.
// It takes the saved slot ids when it starts and from then on holds them, pushing them into
// PassData every frame, so the run takes what the chooser shows. A gun that sits in either slot
// can be chosen in neither list, so one gun never fills both slots; the guns the player owns and
// that sit in no slot can be chosen in both. Every gun in a slot shows its in-use marker in both
// lists, and each slot shows its gun's picture.
//
// A choice is refused for an id that is no gun, a gun not owned, the gun of the other slot, and
// (slot 2) while slot 2 is closed: none of those controls can be pressed, and the run must never
// get a gun the player could not choose.
class GunChooserScript : public plat::Component {
 public:
  plat::ObjectRef gun2SlotUnlocked;  // set in the scene: slot 2's view when open
  plat::ObjectRef gun2SlotLocked;    // and when closed
  plat::ObjectRef gunbuyslot2Panel;  // set in the scene: sells the opening of slot 2
  std::string Gun1Selected;                      // the gun ids of the two slots ("" for none)
  std::string Gun2Selected;
  plat::Ref<plat::Image> Gun1SpriteSlot;  // set in the scene: the slots' pictures
  plat::Ref<plat::Image> Gun2SpriteSlot;
  // Set in the scene, for each gun of the gun table: its picture and, in the slot-1 list and then
  // the slot-2 list, its choice control, its in-use marker and the lock shown while it is not owned.
  struct GunChoice {
    std::string picture;
    std::array<plat::Ref<plat::Button>, 2> controls{};
    std::array<plat::ObjectRef, 2> inUse{};
    std::array<plat::ObjectRef, 2> notOwned{};
  };
  std::array<GunChoice, GunTable::kCount> choices{};
  int coinAmount = 0;                       // the saved coins, refreshed every frame
  plat::Ref<CoinDuckManager> coinduckmgr;   // found before the first frame ("CoinDuckManager")
  plat::Ref<plat::Button> slot2BuyControl;  // set in the scene: the sale's buy control, greyed while it cannot be paid
  plat::Ref<plat::SoundSource> audioSource;       // set in the scene: plays `purchaseSfx` when slot 2 opens
  std::string purchaseSfx;

  GunChooserScript();
  void OnStart() override;
  void OnUpdate() override;

  void OpenPanel();
  void ChangeGun1(std::string_view gun);
  void ChangeGun2(std::string_view gun);
  void ActivateSlot2();

 private:
  // The choice parts of a gun id; null for anything that is not a gun.
  const GunChoice* ChoiceOf(std::string_view gun) const;

  bool Choosable(std::string_view gun, std::string_view otherSlot) const;
  bool Slot2Affordable() const;
  // The slot's picture and PassData copy follow the slot's gun, when it is a gun.
  void ShowSlot(const std::string& gun, const plat::Ref<plat::Image>& picture, std::string PassData::*passed);
  void ShowControlsAndMarkers();
  static ::SaveData& Save();
  static void SaveGameData();
};

}  // namespace game
