/*
 * Runs both gun slots by one set of rules: SlotOf gathers references to one slot's fields, and the
 * shared functions work on that bundle. OnStart fills the slots from the shop's choice, and
 * OnUpdate copies the fill into the gauge and refreshes the muzzle places. FireSlot marks a slot
 * active and starts Burst, which drops the gauge to its starting fill and spawns the bullets;
 * RefillSlot clears the mark again. An active slot blocks both, so after a burst with no boss
 * present the guns are held back until that slot is refilled.
 */
#include "run/weapons/GunMechanism.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "core/SaturatingAdd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/AudioManSound.h"
#include "run/weapons/FireGunScript.h"

namespace game {
namespace {

// With the waits below, a burst lasts about 0.5 + 5 x 0.2 + 0.5 = 2 real seconds.
constexpr int kBulletsPerBurst = 5;
constexpr double kBurstLead = 0.5;      // real seconds from the press to the first bullet
constexpr double kBulletSpacing = 0.2;  // real seconds between bullets
constexpr double kBurstTail = 0.5;      // real seconds from the swing-out to the gun hidden
constexpr const char* kFilledState = "gunSlot1Filled";  // both slot frames play this state

}  // namespace

// The fields one slot works with, so that both slots share one body of rules.
struct GunMechanism::Slot {
  // These refer into the component, so even a const Slot writes to the real fields, and a Slot
  // must not outlive its GunMechanism.
  plat::Ref<plat::Image>& filler;
  plat::Ref<plat::Image>& spriteSlot;
  plat::Template*& bullet;
  plat::ObjectRef& body;
  plat::ObjectRef& muzzle;
  plat::Vec2& muzzlePlace;
  int& fill;
  int& targetLerp;
  float& countDuration;
  double& nextFire;
  float& fireRate;
  bool& active;
  int& damageLevel;
  int& fillSpeedLevel;
  std::string& slotName;
  int& amountCut;
  CountingDisplay& fillCount;
  int FireGunScript::*charges;
  const char* bulletTag;
  const char* buttonTag;
  const char* frameTag;
  const char* burstName;
};

GunMechanism::Slot GunMechanism::SlotOf(int number) {
  if (number == 1) {
    // The order must match the fields of Slot: several neighbours share a type, so a swapped pair
    // would still compile. Any number but 1 gives slot 2.
    return {gunSlot1Filler, Gun1SpriteSlot,   gunSlot1Bullet, gun1,         slot1BulletPos,
          bulletSlot1Pos, gun1FillAmount,   gun1TargetLerp, CountDurationGun1,
          gun1NextFire,   fireRateGun1,     isGun1Active,   gun1DamageMultiplier,
          gun1RefillSpeedMultiplier, whatGunSlot1, amountInt, fillGun1_,   &FireGunScript::gun1Amount,
          "BulletGun1",   "gun1Btn",        "GunSlot1",     "BurstGun1"};
  }
  return {gunSlot2Filler, Gun2SpriteSlot,   gunSlot2Bullet, gun2,         slot2BulletPos,
          bulletSlot2Pos, gun2FillAmount,   gun2TargetLerp, CountDurationGun2,
          gun2NextFire,   fireRateGun2,     isGun2Active,   gun2DamageMultiplier,
          gun2RefillSpeedMultiplier, whatGunSlot2, amountInt2, fillGun2_,  &FireGunScript::gun2Amount,
          "BulletGun2",   "gun2Btn",        "GunSlot2",     "BurstGun2"};
}

GunMechanism::GunMechanism() {
  DefineOperation("FireGunSlot1", [this] { FireGunSlot1(); });
  DefineOperation("FireGunSlot2", [this] { FireGunSlot2(); });
}

void GunMechanism::OnStart() {
  isGun1Active = false;
  isGun2Active = false;
  gun1FillAmount = kStartingFill;
  gun2FillAmount = kStartingFill;
  // Comes before the slots are configured, because ConfigureSlot reads the save found here and an
  // empty second slot hides the frame found here.
  FindSceneObjects();
  if (!PassData::Instance) return;
  ConfigureSlot(SlotOf(1), PassData::Instance->gun1Selected);
  const std::string& second = PassData::Instance->gun2Selected;
  if (second.empty()) {
    SetShown(gunSlot2, false);
    // An empty slot gets a bare object as its muzzle, so OnUpdate still has a place to read.
    slot2BulletPos = &engine().CreateObject("anu");
    return;
  }
  ConfigureSlot(SlotOf(2), second);
}

void GunMechanism::FindSceneObjects() {
  plat::Engine& world = engine();
  gunSlot2 = world.FindWithTag("GunSlot2");
  Player = world.FindWithTag("Player");
  playMan = Player ? Player->GetComponent<PlayerManager>() : nullptr;
  gprog = plat::FindComponentWithTag<GameplayProgression>(world, "gprog");
  firegun = plat::FindComponentWithTag<FireGunScript>(world, "FireGun");
  saveData = GlobalManager::Instance && GlobalManager::Instance->DATA ? GlobalManager::Instance->DATA->SaveData()
                                                                       : nullptr;
}

// A gun id outside the table leaves the slot as it is (no bullet, no body: it never fires).
bool GunMechanism::ConfigureSlot(const Slot& slot, const std::string& gunId) {
  const ShopGun* gun = GunTable::Find(gunId);
  if (!gun) return false;
  const GunParts& parts = gunParts[GunTable::IndexOf(gun->id)];
  if (slot.spriteSlot) slot.spriteSlot->picture = parts.picture;
  slot.bullet = parts.bullet;
  slot.slotName = std::string(gun->slotName);
  if (slot.bullet) slot.bullet->tag = slot.bulletTag;  // every copy made from now on carries it
  slot.muzzle = parts.muzzle;
  slot.body = parts.body;
  // Levels are copied once here; without a save they keep the values they had.
  if (saveData) {
    slot.damageLevel = saveData->*gun->damage;
    slot.fillSpeedLevel = saveData->*gun->fillspeed;
  }
  return true;
}

void GunMechanism::OnUpdate() {
  for (const Slot& slot : {SlotOf(1), SlotOf(2)}) {
    // The cast avoids integer division: 45 shows as 0.45, and a fill of 110 is held at 1.
    if (slot.filler) slot.filler->fillShare = std::min(1.0f, static_cast<float>(slot.fill) / kFullFill);
    if (auto* muzzle = slot.muzzle.Get()) slot.muzzlePlace = muzzle->WorldPosition().xy();
  }
}

void GunMechanism::FireGunSlot1() { FireSlot(1); }
void GunMechanism::FireGunSlot2() { FireSlot(2); }

void GunMechanism::FireSlot(int number) {
  const Slot slot = SlotOf(number);
  const bool ready = time().gameTime > slot.nextFire;
  const bool lowEnough = Player && Player->WorldPosition().y < 1.0f;
  if (!ready || !lowEnough || isGun1Active || isGun2Active) return;
  if (const ShopGun* gun = GunTable::FindBySlotName(slot.slotName); gun && saveData) {
    saveData->*gun->fired = SaturatingAdd(saveData->*gun->fired, 1);
  }
  // Set before the routine starts, so a second press during the lead is refused.
  slot.active = true;
  slot.nextFire = time().gameTime + static_cast<double>(slot.fireRate);
  StartRoutine(slot.burstName, Burst(number));
}

// Five bullets on real time, each from where the muzzle is at that moment; then the swing-out and,
// with a boss present, the refill that gives the gauge back.
plat::Routine GunMechanism::Burst(int slotNumber) {
  // Built inside the routine from a plain number: the bundle then lives in the coroutine's own
  // frame across the waits, where a reference to a caller's Slot could dangle.
  const Slot slot = SlotOf(slotNumber);
  SetShown(slot.body, true);
  slot.fill = kStartingFill;
  co_await plat::WaitRealSeconds(kBurstLead);
  SwitchButton(slot.buttonTag, false);
  for (int bullet = 0; bullet < kBulletsPerBurst; ++bullet) {
    // The place is read after each wait, so the bullets follow a moving fish.
    if (slot.bullet) engine().Instantiate(*slot.bullet, {slot.muzzlePlace.x, slot.muzzlePlace.y, 0.0f});
    PlaySound(plasmagunSfx);
    co_await plat::WaitRealSeconds(kBulletSpacing);
  }
  for (std::size_t row = 0; row < GunTable::kCount; ++row) {
    const ShopGun& gun = GunTable::All()[row];
    // The slot knows its body, not its table row, so the row is found by comparing bodies; guns
    // without a swing-out state are passed over.
    if (!gun.swingOutState.empty() && slot.body && slot.body == gunParts[row].body) {
      if (auto* animator = slot.body->GetComponent<plat::Animator>()) animator->Play(gun.swingOutState);
    }
  }
  co_await plat::WaitRealSeconds(kBurstTail);
  SetShown(slot.body, false);
  if (gprog && gprog->bossInstantiated) RefillSlot(slot, kRefillAfterBurst);
}

void GunMechanism::RefillGun1(float amount) { RefillSlot(SlotOf(1), amount); }
void GunMechanism::RefillGun2(float amount) { RefillSlot(SlotOf(2), amount); }

void GunMechanism::RefillSlot(const Slot& slot, float amount) {
  // A fill-speed level far outside 1 to 8 (a hand-edited save) asks for more than an int holds.
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  // The limits are doubles because a float cannot hold the largest int: it rounds to one past it,
  // and converting that back would be undefined. The fraction is dropped, so 12.7 becomes 12.
  slot.amountCut = static_cast<int>(std::clamp(static_cast<double>(amount), kLowest, kHighest));
  if (slot.fill >= kFullFill) {
    PlayOnTagged(slot.frameTag, kFilledState);
    PlaySound(gunRefilledSound);
    if (FireGunScript* shots = firegun.Get()) shots->*slot.charges += 1;
    // The surplus is dropped: a fill of 110 and a refill of 20 give one charge, a fill of 10 and a
    // target of 30.
    slot.fill = kStartingFill;
  }
  slot.targetLerp = SaturatingAdd(slot.fill, slot.amountCut);
  // Copied out because the callback may run after `slot` is gone, so it must not capture that
  // reference.
  const char* buttonTag = slot.buttonTag;
  const char* frameTag = slot.frameTag;
  slot.fillCount.CountTo(slot.fill, slot.targetLerp, static_cast<double>(slot.countDuration), {},
                         [this, buttonTag, frameTag] {
                           // Undoes the switch-off in Burst, whatever level the fill count
                           // reached.
                           SwitchButton(buttonTag, true);
                           PlayOnTagged(frameTag, kFilledState);
                           PlaySound(gunRefilledSound);
                         });
  // The slot is released when the refill is asked for, without waiting for the count to finish.
  slot.active = false;
}

void GunMechanism::PlaySound(const std::string& clip) const { PlayOnAudioMan(engine(), clip); }

void GunMechanism::SwitchButton(const char* tag, bool on) const {
  if (auto* button = plat::FindComponentWithTag<plat::Button>(engine(), tag)) button->SetEnabled(on);
}

void GunMechanism::PlayOnTagged(const char* tag, const char* state) const {
  if (auto* animator = plat::FindComponentWithTag<plat::Animator>(engine(), tag)) animator->Play(state);
}

}  // namespace game
