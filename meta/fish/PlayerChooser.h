#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/FishTable.h"
#include "core/save/SaveData.h"
#include "meta/ControlLocks.h"
#include "meta/fish/FishPicture.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Animator;
class Button;
class GameObject;
class Image;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

class CoinDuckManager;
class FishUpgradeHandler;
class ManagerIklan;
struct FishInfo;

// The shop's fish tab: shows the owned fish one at a time, browsed with the previous and next
// controls; the use control chooses the shown fish for the next runs, and the shown fish's attack
// and health levels are raised for coins (100 x the level, up to 8). Now and then one raise is
// offered for a rewarded video instead, while the reward hooks have a video ready (this build has
// no video provider, so the paid raise always shows). The saved fishSelected follows the shown fish, the fish the
// runs use (PassData.fishSelected) only the use control. The roster's places follow its pictures,
// so a save with a gap in the owned fish shows, raises and chooses the fish each place shows.
class PlayerChooser : public plat::Component {
 public:
  static constexpr double kLockSeconds = 1.0;  // a paid raise control rests this long, real time

  std::vector<FishPicture> fishes;             // the roster: the owned fish, in table order
  std::vector<FishPicture> fishesSpriteArray;  // set in the scene: the seven fish in table order
  std::string fishUpgraded;                    // set in the scene: the clip of a paid raise
  plat::Ref<plat::SoundSource> audioMan;       // found at start: tag "AudioMan"
  std::string fishSelected;
  int amountOfFish = 7;  // set in the scene
  int fishSelectedIndex = 0;
  plat::Ref<plat::Image> fishImgPlaceholder;   // set in the scene: the shown fish's body
  plat::Ref<plat::Image> fishTailPlaceholder;  // set in the scene: ... and its tail
  plat::Ref<plat::Label> fishNameText;         // set in the scene: the shown fish's name
  plat::Ref<plat::Animator> fishLook;          // set in the scene: states "fishIn" and "raised"
  plat::Ref<plat::Button> prevBtn;             // set in the scene
  plat::Ref<plat::Button> nextBtn;
  plat::ObjectRef inUseGameObj;
  plat::ObjectRef useGameObj;
  plat::ObjectRef ranOutCoinPanel;
  plat::Ref<plat::Button> FreeAttackUpgradeBtn;
  plat::Ref<plat::Button> PaidAttackUpgradeBtn;
  plat::Ref<plat::Label> amountAttackPaidUpgradeBtn;
  plat::ObjectRef MaxAttackUpgradeBtn;
  plat::Ref<plat::Button> FreeHealthUpgradeBtn;
  plat::Ref<plat::Button> PaidHealthUpgradeBtn;
  plat::Ref<plat::Label> amountHealthPaidUpgradeBtn;
  plat::ObjectRef MaxHealthUpgradeBtn;
  int randomFreeUpgrade = 0;          // 1 to 3
  int randomAttackHealthUpgrade = 0;  // 1 to 2
  plat::Ref<ManagerIklan> adsManager;  // found at start: tag "AdsManager"
  int fishIndex = 0;                   // roster index of the shown fish
  int FishSelectedIdx = 0;             // roster index of the fish chosen when the scene started
  FishUpgradeHandler* fishUpgradeHandler = nullptr;  // found at start on this object
  SaveData* saveData = nullptr;
  plat::Ref<CoinDuckManager> coinduckmgr;  // found at start: tag "CoinDuckManager"
  int CoinAmount = 0;                      // the saved coin amount, copied every frame
  // The saved levels of each fish of the fish table and the prices of their next raises, copied
  // at start and after each raise.
  struct LevelCopies {
    int attack = 0;
    int health = 0;
    int attackPrice = 0;
    int healthPrice = 0;
  };
  std::array<LevelCopies, FishTable::kCount> levels{};

  PlayerChooser();
  void OnStart() override;
  void OnUpdate() override;

  void NextFish();
  void PrevFish();
  void SetFish();
  void UpgradeFishAttackMultiplier();
  void UpgradeFishHealthMultiplier();
  void FreeUpgradeAttackMultiplier();
  void FreeUpgradeHealthMultiplier();
  void FreeUpgradeFishAttackMultiplierHandler();
  void FreeUpgradeFishHealthMultiplierHandler();

  enum class Stat { Attack, Health };

  // The roll offers a free raise of the stat; it shows only while a video is ready to pay for it.
  bool OfferStands(Stat stat) const;
  bool FreeRaiseOffered(Stat stat) const;
  // The copied level and the price of the next raise of a stat of a fish, by its table index
  // (FishInfo::rosterIndex); and the same for the fish shown.
  int Level(int index, Stat stat) const;
  int Price(int index, Stat stat) const;
  int ShownLevel(Stat stat) const;
  int ShownPrice(Stat stat) const;

 private:
  // The controls of one stat.
  struct StatControls {
    plat::Ref<plat::Button> paid;
    plat::Ref<plat::Button> free;
    plat::Ref<plat::Label> price;
    plat::ObjectRef max;
  };
  const LevelCopies* Copies(int index) const;
  StatControls ControlsOf(Stat stat) const;
  // The fish at a place of the roster (null outside it), and the place of a fish id (-1: none).
  const FishInfo* FishAt(int rosterPlace) const;
  int RosterPlaceOf(std::string_view id) const;
  const FishInfo* ShownFish() const;
  void UpdateFishMultiplierPrice();
  void ChangeRandomUpgrade();
  void CheckFishUnlocked();
  void GetFishIndex();
  void ChangeFish(int index);
  void ChangeFishMultiplier(const FishInfo& fish);
  void SaveGameData();
  void disableBtnForAWhile(const plat::Ref<plat::Button>& control, double seconds);

  void PaidRaise(Stat stat);
  void AskForFreeRaise(Stat stat);
  void FreeRaise(Stat stat);
  void AfterRaise();
  bool CanAfford(int price) const;
  void RefreshStat(Stat stat);
  void RefreshBrowse();
  void FollowTheWheel();

  ControlLocks locks_;
};

}  // namespace game
