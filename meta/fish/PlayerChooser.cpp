#include "meta/fish/PlayerChooser.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/CoinDuckManager.h"
#include "core/FishTable.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "meta/fish/FishUpgradeHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "services/ManagerIklan.h"

namespace game {
namespace {

void SetShown(const plat::Ref<plat::Button>& control, bool shown) {
  if (control != nullptr) SetShown(&control->gameObject(), shown);
}

void SetPressable(const plat::Ref<plat::Button>& control, bool pressable) {
  if (control != nullptr && control->Pressable() != pressable) control->SetPressable(pressable);
}

}  // namespace

PlayerChooser::PlayerChooser() {
  DefineOperation("NextFish", [this] { NextFish(); });
  DefineOperation("PrevFish", [this] { PrevFish(); });
  DefineOperation("SetFish", [this] { SetFish(); });
  DefineOperation("UpgradeFishAttackMultiplier", [this] { UpgradeFishAttackMultiplier(); });
  DefineOperation("UpgradeFishHealthMultiplier", [this] { UpgradeFishHealthMultiplier(); });
  DefineOperation("FreeUpgradeAttackMultiplier", [this] { FreeUpgradeAttackMultiplier(); });
  DefineOperation("FreeUpgradeHealthMultiplier", [this] { FreeUpgradeHealthMultiplier(); });
  DefineOperation("FreeUpgradeFishAttackMultiplierHandler", [this] { FreeUpgradeFishAttackMultiplierHandler(); });
  DefineOperation("FreeUpgradeFishHealthMultiplierHandler", [this] { FreeUpgradeFishHealthMultiplierHandler(); });
}

// ---- the fish table's copies -------------------------------------------------------------------

const PlayerChooser::LevelCopies* PlayerChooser::Copies(int index) const {
  if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<std::size_t>(index)];
}

int PlayerChooser::Level(int index, Stat stat) const {
  const LevelCopies* copies = Copies(index);
  if (copies == nullptr) return 0;
  return stat == Stat::Attack ? copies->attack : copies->health;
}

int PlayerChooser::Price(int index, Stat stat) const {
  const LevelCopies* copies = Copies(index);
  if (copies == nullptr) return 0;
  return stat == Stat::Attack ? copies->attackPrice : copies->healthPrice;
}

bool PlayerChooser::OfferStands(Stat stat) const {
  return randomFreeUpgrade == 3 && randomAttackHealthUpgrade == (stat == Stat::Attack ? 1 : 2);
}

// A free raise is offered only while the hooks have a video to pay for it: an offer that cannot
// be honoured never hides the paid raise.
bool PlayerChooser::FreeRaiseOffered(Stat stat) const {
  return OfferStands(stat) && adsManager != nullptr && adsManager->rewardedVideoReady;
}

PlayerChooser::StatControls PlayerChooser::ControlsOf(Stat stat) const {
  if (stat == Stat::Attack) {
    return {PaidAttackUpgradeBtn, FreeAttackUpgradeBtn, amountAttackPaidUpgradeBtn, MaxAttackUpgradeBtn};
  }
  return {PaidHealthUpgradeBtn, FreeHealthUpgradeBtn, amountHealthPaidUpgradeBtn, MaxHealthUpgradeBtn};
}

// The roster holds the owned fish in table order. Fish are won in that order, so its places are
// the table's; a save with a gap in the owned fish (fish 1, 3 and 5) has them differ, and the
// roster's picture names which fish stands at a place.
const FishInfo* PlayerChooser::FishAt(int rosterPlace) const {
  if (rosterPlace < 0 || rosterPlace >= static_cast<int>(fishes.size())) return nullptr;
  return FishTable::Find(fishes[static_cast<std::size_t>(rosterPlace)].name);
}

int PlayerChooser::RosterPlaceOf(std::string_view id) const {
  const auto found = std::ranges::find(fishes, id, &FishPicture::name);
  return found == fishes.end() ? -1 : static_cast<int>(found - fishes.begin());
}

const FishInfo* PlayerChooser::ShownFish() const { return FishAt(fishIndex); }

int PlayerChooser::ShownLevel(Stat stat) const {
  const FishInfo* fish = ShownFish();
  return fish != nullptr ? Level(fish->rosterIndex, stat) : 0;
}

int PlayerChooser::ShownPrice(Stat stat) const {
  const FishInfo* fish = ShownFish();
  return fish != nullptr ? Price(fish->rosterIndex, stat) : 0;
}

void PlayerChooser::UpdateFishMultiplierPrice() {
  for (const FishInfo& fish : FishTable::All()) {
    LevelCopies& copies = levels[static_cast<std::size_t>(fish.rosterIndex)];
    copies.attack = saveData->*fish.attack;
    copies.health = saveData->*fish.health;
    copies.attackPrice = FishTable::RaisePrice(copies.attack);
    copies.healthPrice = FishTable::RaisePrice(copies.health);
  }
}

// ---- scene start -------------------------------------------------------------------------------

void PlayerChooser::OnStart() {
  coinduckmgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  adsManager = plat::FindComponentWithTag<ManagerIklan>(engine(), "AdsManager");
  saveData = GlobalManager::Instance->DATA->SaveData();
  audioMan = plat::FindComponentWithTag<plat::SoundSource>(engine(), "AudioMan");
  CoinAmount = saveData->CoinAmount;
  UpdateFishMultiplierPrice();
  ChangeRandomUpgrade();
  fishUpgradeHandler = gameObject().GetComponent<FishUpgradeHandler>();
  CheckFishUnlocked();
  GetFishIndex();
  ChangeFish(fishIndex);
  SetFish();
}

void PlayerChooser::ChangeRandomUpgrade() {
  randomFreeUpgrade = engine().random().Range(1, 4);
  randomAttackHealthUpgrade = engine().random().Range(1, 3);
}

void PlayerChooser::CheckFishUnlocked() {
  fishes.clear();
  for (const FishInfo& fish : FishTable::All()) {
    const auto picture = static_cast<std::size_t>(fish.rosterIndex);
    if (saveData->*fish.unlocked && picture < fishesSpriteArray.size()) fishes.push_back(fishesSpriteArray[picture]);
  }
}

// A chosen fish that is not in the roster (not owned, or not a fish at all) starts the tab on the
// first fish, as an unknown id does.
void PlayerChooser::GetFishIndex() {
  if (PassData::Instance == nullptr) return;
  const int place = RosterPlaceOf(PassData::Instance->fishSelected);
  const FishInfo* chosen = FishAt(place);
  if (chosen == nullptr) return;
  fishIndex = place;
  FishSelectedIdx = place;
  ChangeFishMultiplier(*chosen);
}

// Shows the fish at a roster place: its picture, its name and its levels; the saved fishSelected
// follows it.
void PlayerChooser::ChangeFish(int index) {
  const FishInfo* shown = FishAt(index);
  if (shown == nullptr) return;
  const FishInfo& fish = *shown;
  const FishPicture& picture = fishes[static_cast<std::size_t>(index)];
  if (fishImgPlaceholder != nullptr) fishImgPlaceholder->picture = picture.body;
  if (fishTailPlaceholder != nullptr) fishTailPlaceholder->picture = picture.tail;
  if (fishNameText != nullptr) fishNameText->text = std::string(fish.shownName);
  if (fishLook != nullptr) fishLook->Play("fishIn");
  saveData->fishSelected = std::string(fish.id);
  SaveGameData();
  ChangeFishMultiplier(fish);
}

void PlayerChooser::ChangeFishMultiplier(const FishInfo& fish) {
  if (fishUpgradeHandler == nullptr) return;
  fishUpgradeHandler->FishAttackAmount = Level(fish.rosterIndex, Stat::Attack);
  fishUpgradeHandler->FishHealthAmount = Level(fish.rosterIndex, Stat::Health);
}

void PlayerChooser::SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

// ---- browsing and choosing ---------------------------------------------------------------------

void PlayerChooser::NextFish() {
  if (fishIndex >= static_cast<int>(fishes.size()) - 1) return;
  ++fishIndex;
  ChangeFish(fishIndex);
}

void PlayerChooser::PrevFish() {
  if (fishIndex <= 0) return;
  --fishIndex;
  ChangeFish(fishIndex);
}

void PlayerChooser::SetFish() {
  if (fishIndex < 0 || fishIndex >= static_cast<int>(fishes.size())) return;
  fishSelected = fishes[static_cast<std::size_t>(fishIndex)].name;
  fishSelectedIndex = fishIndex;
  if (PassData::Instance != nullptr) PassData::Instance->fishSelected = fishSelected;
}

// ---- raises ------------------------------------------------------------------------------------

void PlayerChooser::UpgradeFishAttackMultiplier() { PaidRaise(Stat::Attack); }
void PlayerChooser::UpgradeFishHealthMultiplier() { PaidRaise(Stat::Health); }
void PlayerChooser::FreeUpgradeAttackMultiplier() { AskForFreeRaise(Stat::Attack); }
void PlayerChooser::FreeUpgradeHealthMultiplier() { AskForFreeRaise(Stat::Health); }
void PlayerChooser::FreeUpgradeFishAttackMultiplierHandler() { FreeRaise(Stat::Attack); }
void PlayerChooser::FreeUpgradeFishHealthMultiplierHandler() { FreeRaise(Stat::Health); }

// The saved amount, and no more than the wallet's balance after the changes still counting: the
// saved amount lags behind a running count, and two raises within it must not spend the same coins.
bool PlayerChooser::CanAfford(int price) const {
  const int coins = coinduckmgr != nullptr ? std::min(CoinAmount, coinduckmgr->SpendableCoins()) : CoinAmount;
  return coins >= price;
}

// A stat at the top offers no raise; its controls are hidden, and a press that is already on its
// way does nothing either.
void PlayerChooser::PaidRaise(Stat stat) {
  const FishInfo* fish = ShownFish();
  if (fish == nullptr || ShownLevel(stat) >= FishTable::kTopLevel) return;
  const int price = ShownPrice(stat);
  if (!CanAfford(price)) {
    SetShown(ranOutCoinPanel, true);
    return;
  }
  if (audioMan != nullptr && !fishUpgraded.empty()) audioMan->PlayOneShot(fishUpgraded);
  disableBtnForAWhile(ControlsOf(stat).paid, kLockSeconds);
  if (coinduckmgr != nullptr) coinduckmgr->ReduceCoin(price);
  saveData->*(stat == Stat::Attack ? fish->attack : fish->health) += 1;
  SaveGameData();
  AfterRaise();
}

// The free control waits, greyed, for the reward (as every caller of the hooks switches its own
// control off); a granted raise frees it. When the answer is that no video can be shown, nothing
// waits any more: the marks are cleared, the control is pressable, and with no video ready the
// offer gives way to the paid raise.
void PlayerChooser::AskForFreeRaise(Stat stat) {
  if (adsManager == nullptr) return;
  bool& which = stat == Stat::Attack ? adsManager->isAttack : adsManager->isHealth;
  adsManager->fishUpgrade = true;
  which = true;
  plat::Button* control = ControlsOf(stat).free.Get();
  SetPressable(control, false);
  adsManager->RequestAndShowRewardedVideo([hooks = adsManager, &which, control] {
    hooks->fishUpgrade = false;
    which = false;
    SetPressable(control, true);
  });
}

void PlayerChooser::FreeRaise(Stat stat) {
  const FishInfo* fish = ShownFish();
  if (fish == nullptr || ShownLevel(stat) >= FishTable::kTopLevel) return;
  saveData->*(stat == Stat::Attack ? fish->attack : fish->health) += 1;
  SaveGameData();
  AfterRaise();
  if (adsManager != nullptr) adsManager->fishUpgrade = false;
  SetPressable(ControlsOf(stat).free, true);
}

void PlayerChooser::AfterRaise() {
  UpdateFishMultiplierPrice();
  if (const FishInfo* fish = ShownFish()) ChangeFishMultiplier(*fish);
  ChangeRandomUpgrade();
  if (fishLook != nullptr) fishLook->Play("raised");
}

void PlayerChooser::disableBtnForAWhile(const plat::Ref<plat::Button>& control, double seconds) {
  if (control) locks_.Lock(*control, time().realTime + seconds);
}

// ---- each frame --------------------------------------------------------------------------------

void PlayerChooser::OnUpdate() {
  locks_.Release(time().realTime);
  if (saveData == nullptr) return;
  CoinAmount = saveData->CoinAmount;
  FollowTheWheel();
  RefreshStat(Stat::Attack);
  RefreshStat(Stat::Health);
  RefreshBrowse();
}

// A fish won on the wheel joins the roster at once, and when it is put to use the tab shows it as
// the fish in use, rather than only after the shop is next loaded.
void PlayerChooser::FollowTheWheel() {
  const auto owned = static_cast<std::size_t>(std::ranges::count_if(
      FishTable::All(), [this](const FishInfo& fish) { return saveData->*fish.unlocked; }));
  if (owned != fishes.size()) CheckFishUnlocked();
  if (PassData::Instance == nullptr || PassData::Instance->fishSelected == fishSelected) return;
  const int place = RosterPlaceOf(PassData::Instance->fishSelected);
  if (place < 0) return;
  fishIndex = place;
  ChangeFish(fishIndex);
  SetFish();
}

void PlayerChooser::RefreshStat(Stat stat) {
  const StatControls controls = ControlsOf(stat);
  if (controls.price != nullptr) controls.price->text = std::to_string(ShownPrice(stat));
  const bool top = ShownLevel(stat) >= FishTable::kTopLevel;
  SetShown(controls.paid, !top && !FreeRaiseOffered(stat));
  SetShown(controls.free, !top && FreeRaiseOffered(stat));
  SetShown(controls.max, top);
}

// The browse rules in their order, a later one overriding an earlier: from the second fish on both
// controls work; on the first, previous does not; on the last, next does not and previous does (so
// a roster of one fish leaves previous pressable, with nothing before it).
void PlayerChooser::RefreshBrowse() {
  const int last = static_cast<int>(fishes.size()) - 1;
  bool prev = true;
  bool next = true;
  if (fishIndex == 0) prev = false;
  if (fishIndex == last) {
    prev = true;
    next = false;
  }
  SetPressable(prevBtn, prev);
  SetPressable(nextBtn, next);
  const bool inUse = fishIndex == fishSelectedIndex;
  SetShown(inUseGameObj, inUse);
  SetShown(useGameObj, !inUse);
}

}  // namespace game
