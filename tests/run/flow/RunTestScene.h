#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "core/save/SaveFile.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/FireGunScript.h"
#include "run/weapons/GunMechanism.h"
#include "run/world/BossAttackScript.h"
#include "run/world/FishSpawner.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace run_test {

// 1/64 s is exact in binary, so waits of 0.5 or 0.2 s end on whole frames.
constexpr double kFrame = 1.0 / 64.0;

// One live copy at a time: the persistent managers are single live copies.
// A run scene made of just what progression, guns and boss work with: the persistent managers
// with a save record in a scratch folder, the progression with its texts, panels, gun buttons and
// five boss templates, and (on request) the player fish with its four guns and the fire controls.
class RunTestScene {
 public:
  static constexpr std::array<const char*, 5> kBossNames{"Fangtooth", "bumbBumb", "grunge", "kampang", "Squid"};

  RunTestScene() : scene_({}, kFrame) {
    plat::GameObject& global = engine().CreateObject("GlobalManager");
    global.AddComponent<game::GlobalManager>().DATA = &global.AddComponent<GameDataManager>();
    engine().CreateObject("PassData").AddComponent<game::PassData>();
    scene_.Frames(1);
    save().isFirstTimeOpen = false;  // a later run unless a test asks for the first
  }

  plat::Engine& engine() { return scene_.engine(); }
  testing_support::SceneHarness& scene() { return scene_; }
  SaveData& save() { return *game::GlobalManager::Instance->DATA->SaveData(); }
  game::PassData& pass() { return *game::PassData::Instance; }
  // The record on disk once the writes asked for so far are done.
  SaveData SavedFile() {
    game::GlobalManager::Instance->DATA->WaitForWrites();
    return SaveFile(SavePath()).Read().data.value_or(SaveData{});
  }
  std::filesystem::path SavePath() { return engine().System<plat::Device>().storage().Path() / "tolvo.games"; }
  const testing_support::LogCapture& log() const { return log_; }
  int LogCount(const std::string& prefix) const {
    int count = 0;
    for (const auto& line : log_.Lines()) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
  }

  // ---- the progression
  game::GameplayProgression& AddProgression() {
    plat::GameObject& object = Tagged("gprog", "gprog");
    gprog = &object.AddComponent<game::GameplayProgression>();
    gprog->MeterText = &Tagged("MeterText", "").AddComponent<plat::Label>();
    gprog->meetBossTx = &Tagged("MeetBoss", "").AddComponent<plat::Label>();
    gprog->BossBattlePanel = &Hidden("BossBattlePanel");
    gprog->TutorialPanel = &Hidden("TutorialPanel");
    plat::GameObject& bossPosition = engine().CreateObject("BossPosition");
    bossPosition.transform().position = {4.0f, 0.0f, 0.0f};
    gprog->BossPosition = &bossPosition;
    gprog->gun1Button = &Tagged("gun1Btn", "gun1Btn").AddComponent<plat::Button>();
    gprog->gun2Button = &Tagged("gun2Btn", "gun2Btn").AddComponent<plat::Button>();
    for (const char* name : kBossNames) gprog->bosses.push_back(&AddBossTemplate(name));
    gprog->MeetBossAt = 10000;  // out of the way unless a test sets it
    Tagged("PauseManager", "PauseManager").AddComponent<game::PauseTheGame>();
    Tagged("attackPos", "attackPos").transform().position = {-4.0f, 0.0f, 0.0f};
    return *gprog;
  }
  // The swimmer spawner, with nothing to make: only whether it is spawning matters here.
  game::FishSpawner& AddSpawner() { return Tagged("FishSpawner", "FishSpawner").AddComponent<game::FishSpawner>(); }
  bool Spawning() {
    return engine().FindWithTag("FishSpawner")->GetComponent<game::FishSpawner>()->IsInvoking("SpawnRandom");
  }

  // A boss template: a root with the boss body as its child, tagged "Boss", named `name`, with its
  // hit and death states and its health bar.
  plat::Template& AddBossTemplate(const std::string& name, float speed = 8.0f) {
    return engine().AddTemplate({"Boss_" + name, "", [this, name, speed](plat::GameObject& root) {
                                   plat::GameObject& body = engine().CreateObject(name, &root);
                                   body.SetTag("Boss");
                                   auto& animator = body.AddComponent<plat::Animator>();
                                   for (const char* state : {"fangtoothAttacked", "fangtoothDie", "bumbBumbAttack",
                                                             "bumbBumbDie", "grungeAttacked", "grungeDie",
                                                             "kampangAttacked", "kampangDie", "squidAttacked",
                                                             "squidDie"}) {
                                     animator.AddState(state);
                                   }
                                   body.AddComponent<plat::PolygonCollider2D>(std::vector<plat::Vec2>{
                                                                                  {-1.5f, -1.0f}, {1.5f, -1.0f}, {0.0f, 1.2f}})
                                       .isTrigger = true;
                                   auto& boss = body.AddComponent<game::BossAttackScript>();
                                   boss.speed = speed;
                                   boss.playerHitBoss = "boss_hit";
                                   boss.bossHealthbar = &engine().CreateObject("bossBar", &root).AddComponent<plat::Image>();
                                 }});
  }

  // ---- the player fish with its guns
  // With `withFish` the fish also gets its PlayerManager (its attack level sets the rocket's damage).
  game::GunMechanism& AddPlayer(bool withFish = false) {
    plat::GameObject& fish = Tagged("FishyBoy", "Player");
    fish.transform().position = {-5.0f, 0.0f, 0.0f};
    guns = &fish.AddComponent<game::GunMechanism>();
    if (withFish) fish.AddComponent<game::PlayerManager>();
    guns->gunSlot1Filler = &engine().CreateObject("gauge1").AddComponent<plat::Image>();
    guns->gunSlot2Filler = &engine().CreateObject("gauge2").AddComponent<plat::Image>();
    guns->Gun1SpriteSlot = &engine().CreateObject("slotPicture1").AddComponent<plat::Image>();
    guns->Gun2SpriteSlot = &engine().CreateObject("slotPicture2").AddComponent<plat::Image>();
    guns->plasmagunSfx = "gun1_shot";
    guns->gunRefilledSound = "gun_refilled";
    AddGun(fish, 1, guns->gun1ImgSprite, guns->gun1Bullet, guns->gun1Sprite, guns->gun1BulletPos);
    AddGun(fish, 2, guns->gun2ImgSprite, guns->gun2Bullet, guns->gun2Sprite, guns->gun2BulletPos);
    AddGun(fish, 3, guns->gun3ImgSprite, guns->gun3Bullet, guns->gun3Sprite, guns->gun3BulletPos);
    AddGun(fish, 4, guns->gun4ImgSprite, guns->gun4Bullet, guns->gun4Sprite, guns->gun4BulletPos);
    Tagged("GunSlot1", "GunSlot1").AddComponent<plat::Animator>().AddState("gunSlot1Filled");
    plat::GameObject& slot2 = Tagged("GunSlot2", "GunSlot2");
    slot2.AddComponent<plat::Animator>().AddState("gunSlot1Filled");
    plat::GameObject& fireGun = Tagged("FireGun", "FireGun");
    fireGun_ = &fireGun.AddComponent<game::FireGunScript>();
    fireGun_->gun1AmountTx = &engine().CreateObject("charges1").AddComponent<plat::Label>();
    fireGun_->gun2AmountTx = &engine().CreateObject("charges2").AddComponent<plat::Label>();
    return *guns;
  }
  game::FireGunScript& fireGun() { return *fireGun_; }
  plat::GameObject& Fish() { return *engine().FindWithTag("Player"); }
  // A copy of the boss template named `name`, its body at (4, 0, 0), started.
  game::BossAttackScript& SpawnBoss(const std::string& name) {
    plat::Template* recipe = engine().FindTemplate("Boss_" + name);
    if (!recipe) recipe = &AddBossTemplate(name);
    plat::GameObject& root = engine().Instantiate(*recipe, {4.0f, 0.0f, 0.0f});
    scene_.Frames(1);
    return *root.GetComponentInChildren<game::BossAttackScript>();
  }
  // A projectile as the physics would hand it to the boss.
  plat::GameObject& Projectile(const std::string& tag) {
    plat::GameObject& shot = engine().CreateObject(tag + "Shot");
    shot.SetTag(tag);
    shot.transform().position = {3.0f, 0.5f, 0.0f};
    return shot;
  }

  // Bullet copies in flight from the slot whose tag they carry.
  int Bullets(const char* tag) { return static_cast<int>(engine().FindAllWithTag(tag).size()); }

  game::GameplayProgression* gprog = nullptr;
  game::GunMechanism* guns = nullptr;

 private:
  plat::GameObject& Tagged(const std::string& name, const std::string& tag) {
    plat::GameObject& object = engine().CreateObject(name);
    object.SetTag(tag);
    return object;
  }
  plat::GameObject& Hidden(const std::string& name) {
    plat::GameObject& object = engine().CreateObject(name);
    object.SetActive(false);
    return object;
  }
  // Fills one gun's parts, reached by the game's names for them.
  void AddGun(plat::GameObject& fish, int number, std::string& picture, plat::Template*& bullet, plat::ObjectRef& body,
              plat::ObjectRef& muzzle) {
    const std::string gun = "gun" + std::to_string(number);
    picture = "art/weapon/" + gun;
    bullet = &engine().AddTemplate({gun + "_bullet", "", {}});
    plat::GameObject& gunBody = engine().CreateObject(gun + "Body", &fish);
    auto& animator = gunBody.AddComponent<plat::Animator>();
    animator.AddState("gun1SwingOut");
    animator.AddState("gunSwingOut");
    gunBody.SetActive(false);
    body = &gunBody;
    plat::GameObject& point = engine().CreateObject(gun + "Muzzle", &fish);
    point.transform().position = {0.8f, -0.1f * static_cast<float>(number), 0.0f};
    muzzle = &point;
  }

  testing_support::LogCapture log_;
  testing_support::SceneHarness scene_;
  game::FireGunScript* fireGun_ = nullptr;
};

}  // namespace run_test
