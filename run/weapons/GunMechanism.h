#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/CountingDisplay.h"
#include "core/GunTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vec.h"

namespace plat {
class Image;
}  // namespace plat

namespace game {

class FireGunScript;
class GameplayProgression;
class PlayerManager;

// The player fish's two gun slots, on the object tagged "Player". At start each slot takes the gun
// chosen in the shop (PassData): its picture, bullet template (tagged "BulletGun1"/"BulletGun2" so
// the boss knows which slot hit it), gun body, muzzle point and its two upgrade levels. A press on a
// fire control (FireGunScript) starts a burst of five bullets on real time; eating fish fills the
// gauges on game time, and a refill that finds a gauge full turns it into one more charge.
//
// The Player object adds this component before PlayerManager, so the slots are configured (their
// fill-speed levels known) when the fish reads them at its own start.
class GunMechanism : public plat::Component {
 public:
  static constexpr int kStartingFill = 10;  // also what a burst and a charge leave in the gauge
  static constexpr int kFullFill = 100;
  static constexpr float kRefillAfterBurst = 100.0f;

  GunMechanism();

  // ---- scene: gauges, pictures, bullets, gun bodies and muzzle points
  plat::Ref<plat::Image> gunSlot1Filler;  // shows fill / 100
  plat::Ref<plat::Image> gunSlot2Filler;
  plat::Ref<plat::Image> Gun1SpriteSlot;  // the slot frames' gun pictures
  plat::Ref<plat::Image> Gun2SpriteSlot;
  // The scene parts of one gun of the gun table.
  struct GunParts {
    std::string picture;
    plat::Template* bullet = nullptr;
    plat::ObjectRef body;    // hidden between bursts
    plat::ObjectRef muzzle;  // where its bullets start
  };
  std::array<GunParts, GunTable::kCount> gunParts{};  // by gun table row
  // The game's names for the four guns' parts of those rows.
  std::string& gun1ImgSprite = gunParts[GunTable::IndexOf("gun1")].picture;
  std::string& gun2ImgSprite = gunParts[GunTable::IndexOf("gun2")].picture;
  std::string& gun3ImgSprite = gunParts[GunTable::IndexOf("gun3")].picture;
  std::string& gun4ImgSprite = gunParts[GunTable::IndexOf("gun4")].picture;
  plat::Template*& gun1Bullet = gunParts[GunTable::IndexOf("gun1")].bullet;
  plat::Template*& gun2Bullet = gunParts[GunTable::IndexOf("gun2")].bullet;
  plat::Template*& gun3Bullet = gunParts[GunTable::IndexOf("gun3")].bullet;
  plat::Template*& gun4Bullet = gunParts[GunTable::IndexOf("gun4")].bullet;
  plat::Template* gunSlot1Bullet = nullptr;  // chosen at start
  plat::Template* gunSlot2Bullet = nullptr;
  plat::ObjectRef& gun1Sprite = gunParts[GunTable::IndexOf("gun1")].body;
  plat::ObjectRef& gun2Sprite = gunParts[GunTable::IndexOf("gun2")].body;
  plat::ObjectRef& gun3Sprite = gunParts[GunTable::IndexOf("gun3")].body;
  plat::ObjectRef& gun4Sprite = gunParts[GunTable::IndexOf("gun4")].body;
  plat::ObjectRef gun1, gun2;  // the bodies in the slots
  plat::ObjectRef& gun1BulletPos = gunParts[GunTable::IndexOf("gun1")].muzzle;
  plat::ObjectRef& gun2BulletPos = gunParts[GunTable::IndexOf("gun2")].muzzle;
  plat::ObjectRef& gun3BulletPos = gunParts[GunTable::IndexOf("gun3")].muzzle;
  plat::ObjectRef& gun4BulletPos = gunParts[GunTable::IndexOf("gun4")].muzzle;
  plat::ObjectRef gunSlot2;  // the object tagged "GunSlot2", hidden when slot 2 is empty
  // `plasmagunSfx` sounds for every bullet of every gun; the other three are set in the scene and
  // never played.
  std::string plasmagunSfx, mangoShooterSfx, grandpaTeethSfx, redgunSfx;
  std::string gunRefilledSound;

  // ---- fill, bursts and levels
  int gun1FillAmount = kStartingFill;  // fill points; full at 100, may rise above
  int gun2FillAmount = kStartingFill;
  int gun1TargetLerp = 0;  // where the last fill count headed
  int gun2TargetLerp = 0;
  float CountDurationGun1 = 2.0f;  // seconds of game time a fill count takes
  float CountDurationGun2 = 2.0f;
  double gun1NextFire = 0.0;  // game clock before which the slot starts no burst
  double gun2NextFire = 0.0;
  float fireRateGun1 = 0.5f;
  float fireRateGun2 = 0.5f;
  plat::ObjectRef slot1BulletPos, slot2BulletPos;  // the muzzle points of the guns in the slots
  plat::Vec2 bulletSlot1Pos{}, bulletSlot2Pos{};   // their places, refreshed every frame
  bool isGun1Active = false;  // a burst is under way; cleared by the slot's next refill
  bool isGun2Active = false;
  plat::ObjectRef Player;
  plat::Ref<PlayerManager> playMan;
  plat::Ref<GameplayProgression> gprog;
  plat::Ref<FireGunScript> firegun;
  int gun1DamageMultiplier = 0;  // damage level of the gun in each slot (the boss reads them)
  int gun2DamageMultiplier = 0;
  int gun1RefillSpeedMultiplier = 0;  // fill-speed level of the gun in each slot (the fish reads them)
  int gun2RefillSpeedMultiplier = 0;
  std::string whatGunSlot1, whatGunSlot2;  // slot names: "plasma", "mango", "grandpa", "redgun"
  SaveData* saveData = nullptr;
  int amountInt = 0;  // the last refill amounts, cut to whole points
  int amountInt2 = 0;

  void OnStart() override;
  void OnUpdate() override;

  // Start a burst if the slot may fire (called by FireGunScript).
  void FireGunSlot1();
  void FireGunSlot2();
  // Eaten fish (amount 10 x fill-speed level) and the end of a burst with a boss present (100).
  void RefillGun1(float amount);
  void RefillGun2(float amount);

 private:
  struct Slot;
  Slot SlotOf(int number);

  void FindSceneObjects();
  bool ConfigureSlot(const Slot& slot, const std::string& gunId);
  void FireSlot(int number);
  void RefillSlot(const Slot& slot, float amount);
  plat::Routine Burst(int slotNumber);
  void PlaySound(const std::string& clip) const;
  void SwitchButton(const char* tag, bool on) const;
  void PlayOnTagged(const char* tag, const char* state) const;

  CountingDisplay fillGun1_{*this, "FillGun1"};
  CountingDisplay fillGun2_{*this, "FillGun2"};
};

}  // namespace game
