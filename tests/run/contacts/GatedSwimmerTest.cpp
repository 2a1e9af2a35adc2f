#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "physics/PhysicsScene.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/PhysicsWorld.h"
#include "run/player/HealthbarScript.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"
#include "run/world/FishSpawner.h"
#include "run/world/SwimmerLook.h"
#include "scenes/PersistentManagers.h"
#include "scenes/stage/StageLayout.h"
#include "scenes/stage/StageScenes.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

// What drifts past the fish waits outside Box2D's broad phase until something it meets comes near.
// A real stage is built, one of its own things is put a few units ahead and drifts in on its own,
// and the fish, its raised shield, a bullet or a rocket meets it. Each row is played twice: as the
// stage is built, and with the drifting layer made to meet itself, so that nothing waits (the
// thing is the only one drifting). Everything must come out the same, frame by frame.
namespace {

constexpr double kStep = 0.02;  // one physics step per frame
constexpr const char* kPort = "6Gameplay_1PortOfSouthampton";
constexpr const char* kOasis = "6Gameplay_3SphinxOase";
constexpr plat::Vec3 kFishAt{-4.6f, 0.0f, 0.0f};

enum class Mover { Fish, Shield, Bullet, Rocket };

struct Row {
  const char* name;
  Mover mover;
  const char* thing;  // a template of the stage
  const char* stage = kPort;
};

const Row kRows[] = {
    {"FishEatsFood", Mover::Fish, "minnow"},
    {"FishHitByEnemy", Mover::Fish, "pufferfish"},
    {"FishHitByObstacle", Mover::Fish, "buoy"},
    {"FishTakesCoin", Mover::Fish, "coin"},
    {"ShieldStopsEnemy", Mover::Shield, "pufferfish"},
    {"ShieldLetsFoodThrough", Mover::Shield, "minnow"},
    {"BulletKillsEnemy", Mover::Bullet, "pufferfish"},
    {"BulletKillsFood", Mover::Bullet, "minnow"},
    {"RocketKillsEnemy", Mover::Rocket, "pufferfish"},
    {"RocketKillsShark", Mover::Rocket, "shark", kOasis},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// What one play of a row came to.
struct Outcome {
  std::vector<std::string> heard;  // "frame: what the thing heard"
  int health = 0;
  int coins = 0;
  int enemyKilled = 0;
  int fishAte = 0;
  bool thingLeft = false;
  bool shieldUp = false;
  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    for (const auto& line : outcome.heard) out << line << "; ";
    return out << "health " << outcome.health << ", coins " << outcome.coins << ", killed " << outcome.enemyKilled
               << ", ate " << outcome.fishAte << ", thing left " << outcome.thingLeft << ", shield up "
               << outcome.shieldUp;
  }
};

template <class T>
T* Tagged(plat::Engine& engine, const char* tag) {
  auto* object = engine.FindWithTag(tag);
  return object ? object->GetComponent<T>() : nullptr;
}

class StagePlay {
 public:
  StagePlay(const Row& row, bool gated) : row_(row) {
    harness_.SetFrameSeconds(kStep);
    scenes::CreatePersistentManagers(engine());
    ::SaveData& record = *game::GlobalManager::Instance->DATA->SaveData();
    record.isFirstTimeOpen = false;
    record.powerupShieldAmount = 1;
    record.fishSelected = "FishyBoy";
    record.gun1Selected = "gun1";
    record.gun2Selected = "";
    harness_.Frames(1);
    scenes::RegisterStageScenes(engine());
    engine().LoadScene(row.stage);
    harness_.Frames(1);
    Tagged<game::FishSpawner>(engine(), "FishSpawner")->StopSpawn();
    fish_ = Tagged<game::PlayerManager>(engine(), "Player");
    fish_->playerState = game::PlayerState::Disabled;
    fish_->transform().position = kFishAt;
    if (!gated) {
      engine().System<plat::PhysicsWorld>().SetLayersMeet(scenes::StageLayout::kDriftLayer,
                                                          scenes::StageLayout::kDriftLayer, true);
    }
    if (row.mover == Mover::Shield) {
      EXPECT_TRUE(harness_.Tap(*engine().FindByName("shieldBtn")));
      harness_.Frames(20);  // past its pop-in
    }
  }
  StagePlay(const StagePlay&) = delete;
  StagePlay& operator=(const StagePlay&) = delete;

  plat::Engine& engine() { return harness_.engine(); }

  // The thing comes in from ahead of the fish, or from farther out towards the shot.
  Outcome Play() {
    const bool shot = row_.mover == Mover::Bullet || row_.mover == Mover::Rocket;
    const plat::Vec3 at = shot ? plat::Vec3{5.0f, 0.0f, 0.0f} : kFishAt + plat::Vec3{3.5f, 0.0f, 0.0f};
    plat::GameObject& thing = engine().Instantiate(*engine().FindTemplate(row_.thing), at);
    thing.AddComponent<physics_test::Ear>(hearing_);
    const plat::ObjectRef thingRef(&thing);
    Frame();
    waitedAtFirst_ = engine().System<plat::PhysicsWorld>().WaitingBodyCount();
    if (row_.mover == Mover::Bullet) {
      engine().Instantiate(*fish_->gameObject().GetComponent<game::GunMechanism>()->gunSlot1Bullet,
                           kFishAt + plat::Vec3{0.8f, 0.0f, 0.0f});
    }
    if (row_.mover == Mover::Rocket) engine().Instantiate(*fish_->rocketFalcon, kFishAt + plat::Vec3{0.8f, 0.0f, 0.0f});
    for (int i = 0; i < 150; ++i) Frame();
    outcome_.health = Tagged<game::HealthbarScript>(engine(), "Healthbar")->HealthbarAmount;
    outcome_.coins = Tagged<game::CoinDuckManager>(engine(), "CoinDuckManager")->CoinAmount;
    const ::SaveData& record = *game::GlobalManager::Instance->DATA->SaveData();
    outcome_.enemyKilled = record.enemyKilled;
    outcome_.fishAte = record.fishAte;
    outcome_.thingLeft = static_cast<bool>(thingRef);
    outcome_.shieldUp = game::SwimmerLook::Visible(*engine().FindWithTag("playerShield"));
    return outcome_;
  }

  std::size_t WaitedAtFirst() const { return waitedAtFirst_; }

 private:
  void Frame() {
    harness_.Frames(1);
    for (const auto& heard : hearing_) {
      outcome_.heard.push_back(std::to_string(frame_) + ": " + heard.kind + " with " + heard.other);
    }
    hearing_.clear();
    ++frame_;
  }

  testing_support::LogCapture log_;
  testing_support::SceneHarness harness_;
  const Row& row_;
  game::PlayerManager* fish_ = nullptr;
  physics_test::Hearing hearing_;
  Outcome outcome_;
  int frame_ = 0;
  std::size_t waitedAtFirst_ = 0;
};

class GatedSwimmer : public testing::TestWithParam<Row> {};

TEST_P(GatedSwimmer, IsMetInTheSameFrameWithTheSameOutcomeAsWithoutTheGate) {
  Outcome gated;
  {
    StagePlay play(GetParam(), true);
    gated = play.Play();
    EXPECT_GE(play.WaitedAtFirst(), 1u) << "far from the fish, the thing waits";
  }
  Outcome ungated;
  {
    StagePlay play(GetParam(), false);
    ungated = play.Play();
    EXPECT_EQ(play.WaitedAtFirst(), 0u);
  }
  EXPECT_FALSE(gated.heard.empty()) << "the thing was met";
  EXPECT_EQ(gated, ungated);
}

INSTANTIATE_TEST_SUITE_P(EachMeetingOfADrifter, GatedSwimmer, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
