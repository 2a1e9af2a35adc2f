#include <gtest/gtest.h>

#include <string>

#include "platform/present/render/Camera.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/WaterSurface.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/audio/SoundSource.h"
#include "run/flow/PauseTheGame.h"
#include "run/flow/RunTestScene.h"

namespace {

using run_test::RunTestScene;

// A run stopped behind a panel (the ran-out panel, the pause panel) while a boss waits at the
// fish: the boss's charges still come on their real-time loop, but the picture behind the panel
// must stand still, however long the player takes.
class StoppedRun : public testing::Test {
 protected:
  StoppedRun() {
    run_.AddProgression();
    run_.AddPlayer();
    camera_ = &Tagged("MainCamera").AddComponent<plat::Camera>();
    shake_ = &camera_->gameObject().AddComponent<plat::CameraShake>();
    water_ = &Tagged("WaterZ").AddComponent<plat::WaterSurface>();
    Tagged("AudioMan").AddComponent<plat::SoundSource>();
    run_.scene().Frames(1);
  }
  plat::GameObject& Tagged(const std::string& tag) {
    plat::GameObject& object = run_.engine().CreateObject(tag);
    object.SetTag(tag);
    return object;
  }
  game::PauseTheGame& Pauser() {
    return *run_.engine().FindWithTag("PauseManager")->GetComponent<game::PauseTheGame>();
  }
  int ChargeSounds() { return run_.engine().System<plat::AudioDevice>().TimesPlayed("boss_charge"); }
  plat::Vec2 ViewCentre() const { return camera_->View({1280.0f, 720.0f}).centre; }

  RunTestScene run_;
  plat::Camera* camera_ = nullptr;
  plat::CameraShake* shake_ = nullptr;
  plat::WaterSurface* water_ = nullptr;
};

TEST_F(StoppedRun, ABossChargingOverAndOverBehindThePanelLeavesTheViewAndTheWaterStill) {
  game::BossAttackScript& boss = run_.SpawnBoss("kampang");
  boss.bossChargeSfx = "boss_charge";
  boss.StopRoutine("goAttack");
  boss.AttackPlayer();
  while (boss.run || boss.attack) run_.scene().Frames(1);  // home again after one charge
  boss.gameObject().SetWorldPosition(run_.engine().FindWithTag("attackPos")->WorldPosition());
  run_.scene().RealSeconds(3.0);  // the first charge's shake has faded
  ASSERT_FALSE(shake_->Shaking());

  Pauser().StopTheGame();
  const int soundsBefore = ChargeSounds();
  const plat::Vec2 frozen = ViewCentre();
  const float water = water_->HeightAt(0.0f);
  boss.ActivateBoss(false);  // its charges come every 5 to 12 real seconds
  run_.scene().RealSeconds(90.0);
  EXPECT_FALSE(shake_->Shaking());
  EXPECT_EQ(ViewCentre(), frozen);
  EXPECT_EQ(water_->HeightAt(0.0f), water);
  EXPECT_EQ(ChargeSounds(), soundsBefore) << "a charge waiting behind the panel roars only when it sets off";

  Pauser().ResumeTheGame();
  run_.scene().Frames(1);
  EXPECT_LE(shake_->Strength(), 1.0f) << "the charges of the stop do not all shake at once";
  EXPECT_EQ(ChargeSounds(), soundsBefore + 1);
}

}  // namespace
