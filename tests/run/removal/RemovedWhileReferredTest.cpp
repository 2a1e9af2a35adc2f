#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "platform/engine/ObjectRef.h"
#include "platform/present/anim/Animator.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"
#include "run/world/FishMoveLeft.h"
#include "run/world/FishSpawner.h"
#include "scenes/stage/StageScenes.h"
#include "support/CaseNames.h"

// Things of a real stage that other things still refer to, removed in the middle of a run: what
// referred to them finds them gone through its handle and the run goes on, the frames after it
// sound (the sanitizer build runs these too, and would stop on any read of the freed object).
namespace {

constexpr double kStep = 0.02;  // one physics step per frame

template <class T>
T* Tagged(plat::Engine& engine, const char* tag) {
  auto* object = engine.FindWithTag(tag);
  return object ? object->GetComponent<T>() : nullptr;
}

class RemovedWhileReferred : public game_test::ManagersFixture {
 protected:
  // The first stage as a later run starts it, with the fish held still and no swimmer spawned.
  void Build() {
    Record().isFirstTimeOpen = false;
    scene_.SetFrameSeconds(kStep);
    scene_.Frames(1);
    scenes::RegisterStageScenes(engine());
    engine().LoadScene("6Gameplay_1PortOfSouthampton");
    scene_.Frames(1);
    Tagged<game::FishSpawner>(engine(), "FishSpawner")->StopSpawn();
    fish_ = Tagged<game::PlayerManager>(engine(), "Player");
    fish_->playerState = game::PlayerState::Disabled;
    scene_.Frames(1);
  }

  // A real enemy from the stage's templates ahead of the fish, and a real bullet of gun slot 1
  // behind it that reaches it some frames later; both have run a frame (found what they refer to).
  plat::ObjectRef EnemyWithABulletOnItsWay() {
    const plat::ObjectRef enemy(&engine().Instantiate(*engine().FindTemplate("pufferfish"), {6.0f, 0.0f, 0.0f}));
    auto& guns = *fish_->gameObject().GetComponent<game::GunMechanism>();
    engine().Instantiate(*guns.gunSlot1Bullet, {3.0f, 0.0f, 0.0f});
    scene_.Frames(1);
    return enemy;
  }

  game::PlayerManager* fish_ = nullptr;
};

TEST_F(RemovedWhileReferred, AnEnemyShotAfterTheWalletWentDiesAndPaysNothing) {
  Build();
  const plat::ObjectRef enemy = EnemyWithABulletOnItsWay();
  ASSERT_TRUE(enemy);
  const plat::ObjectRef wallet(engine().FindWithTag("CoinDuckManager"));
  ASSERT_TRUE(wallet);
  engine().Destroy(*wallet.Get());  // the enemy and the bullet both hold it
  scene_.Frames(1);
  EXPECT_FALSE(wallet);

  auto* swimmer = enemy->GetComponent<game::FishMoveLeft>();
  EXPECT_FALSE(swimmer->coinDuckMgr) << "the swimmer's handle reports its wallet gone";
  bool shot = false;
  for (int frame = 0; frame < 120 && enemy; ++frame) {
    scene_.Frames(1);
    shot = shot || (enemy && !enemy->GetComponent<game::FishMoveLeft>()->Enabled());  // stopped, dying
  }
  EXPECT_TRUE(shot) << "the bullet still kills it";
  EXPECT_FALSE(enemy) << "and it goes as a shot enemy goes";
  scene_.Frames(30);  // the run goes on, its frames sound
  EXPECT_EQ(engine().FindWithTag("CoinDuckManager"), nullptr);
  EXPECT_TRUE(fish_->gameObject().ActiveInHierarchy());
}

struct Pickup {
  const char* name;   // its template in the stage
  const char* taken;  // the state it plays as the fish takes it
};
void PrintTo(const Pickup& pickup, std::ostream* out) { *out << pickup.name; }

// What the fish takes pays into the wallet; with the wallet gone it is taken all the same.
class TakenAfterTheWalletWent : public RemovedWhileReferred, public testing::WithParamInterface<Pickup> {};

TEST_P(TakenAfterTheWalletWent, IsTakenAndTheRunGoesOn) {
  Build();
  const ::SaveData before = Record();
  plat::Vec3 at = fish_->gameObject().WorldPosition() + plat::Vec3{0.3f, 0.0f, 0.0f};
  if (std::string(GetParam().name) == "duck") at.y += 0.5f;  // its area reaches below it
  const plat::ObjectRef wallet(engine().FindWithTag("CoinDuckManager"));
  engine().Destroy(*wallet.Get());  // the fish found it as the run began
  scene_.Frames(1);
  const plat::ObjectRef pickup(&engine().Instantiate(*engine().FindTemplate(GetParam().name), at));
  scene_.Frames(1);
  ASSERT_TRUE(pickup);
  EXPECT_EQ(pickup->GetComponent<plat::Animator>()->CurrentState(), GetParam().taken);
  EXPECT_FALSE(fish_->coinDuckMgr) << "the fish's handle reports its wallet gone";
  scene_.Frames(90);  // a taken coin goes a second later; the run goes on, its frames sound
  EXPECT_TRUE(fish_->gameObject().ActiveInHierarchy());
  EXPECT_EQ(Record().CoinAmount, before.CoinAmount) << "nothing was paid anywhere";
  EXPECT_EQ(Record().DuckAmount, before.DuckAmount);
}

INSTANTIATE_TEST_SUITE_P(CoinAndDuck, TakenAfterTheWalletWent,
                         testing::Values(Pickup{"coin", "coinTake"}, Pickup{"duck", "DuckHit"}),
                         testing_support::ByCaseName);

}  // namespace
