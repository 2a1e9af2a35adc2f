#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "platform/engine/ObjectRef.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiSystem.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/HealthbarScript.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"
#include "run/world/BossAttackScript.h"
#include "run/world/FishSpawner.h"
#include "run/world/SwimmerLook.h"
#include "scenes/stage/StageScenes.h"

// Every pair of things the run lets meet, met through the physics world: a real stage is built by
// the stage builder, two things from its own templates (or its fish, its shield, its boss) are put
// where they touch, the engine steps, and the outcome is read off the run: health, wallet, save
// counters, what went, what sounded and which states played.
namespace {

constexpr double kStep = 0.02;  // one physics step per frame: the first step sees things where they were put
constexpr const char* kPort = "6Gameplay_1PortOfSouthampton";
constexpr const char* kLake = "6Gameplay_2ArthurLake";
constexpr const char* kOasis = "6Gameplay_3SphinxOase";

// Who comes to the thing: the fish itself, its raised shield only (the thing is put inside the
// bubble but clear of the fish), a bullet of gun slot 1 or 2, two bullets one step apart, a rocket.
enum class Mover { Fish, Shield, Bullet1, Bullet2, TwoBullets, Rocket };

// What becomes of the thing met.
enum class Fate {
  Stays,      // goes on as it was
  DiesRed,    // stops, turns red, is gone 0.2 s later
  EatenYellow,  // stops, turns yellow, is gone 0.2 s later
  Taken,      // the coin's or duck's taking state plays; a coin is gone 1 s later
  PassesOn,   // goes on untouched, and on to the fish
};

struct Row {
  const char* name;
  Mover mover;
  const char* thing;  // a template of the stage by name, or "boss" (the stage's first boss)
  const char* stage = kPort;
  const char* gun1 = "gun1";
  const char* gun2 = "";
  bool shieldUp = false;
  int healthBefore = 100;
  // What the rules make of it.
  int health = 100;
  int coins = 0;
  int coinCollected = 0;
  int enemyKilled = 0;
  int fishAte = 0;
  int ducks = 0;
  int gun1Fill = 10;
  float bossHealth = 100.0f;
  Fate fate = Fate::Stays;
  bool moverGone = false;  // the bullet or rocket is removed at once
  bool shieldUpAfter = false;
  std::map<std::string, int> sounds{};          // contact sounds heard, by clip (any other: none)
  // "fish", "Healthbar", "shield", "thing": the state played ("!state": any but that one)
  std::map<std::string, std::string> states{};
};

// The contact sounds of the run; a row lists the ones it hears.
const std::vector<std::string> kContactSounds{"hit", "eat", "coin", "boss_hit", "shield_down"};

const std::vector<Row> kRows{
    // The fish meets...
    {.name = "FishEatsFood", .mover = Mover::Fish, .thing = "minnow", .fishAte = 1, .gun1Fill = 20,
     .fate = Fate::EatenYellow, .sounds = {{"eat", 1}}},
    {.name = "FishEatsFoodWithASecondGun", .mover = Mover::Fish, .thing = "minnow", .gun2 = "gun3", .fishAte = 1,
     .gun1Fill = 20, .fate = Fate::EatenYellow, .sounds = {{"eat", 1}}},
    {.name = "FishHitByEnemy", .mover = Mover::Fish, .thing = "pufferfish", .health = 92, .fate = Fate::DiesRed,
     .sounds = {{"hit", 1}}, .states = {{"fish", "FishBoy_damage"}, {"Healthbar", "healthbarAttacked"}}},
    {.name = "FishHitByObstacle", .mover = Mover::Fish, .thing = "buoy", .health = 92, .fate = Fate::DiesRed,
     .sounds = {{"hit", 1}}, .states = {{"fish", "FishBoy_damage"}, {"Healthbar", "healthbarAttacked"}}},
    {.name = "FishTakesCoin", .mover = Mover::Fish, .thing = "coin", .coins = 2, .coinCollected = 2, .fate = Fate::Taken,
     .sounds = {{"coin", 1}}, .states = {{"thing", "coinTake"}}},
    {.name = "FishTakesDuck", .mover = Mover::Fish, .thing = "duck", .ducks = 1, .fate = Fate::Taken,
     .sounds = {{"coin", 1}}, .states = {{"thing", "DuckHit"}}},
    {.name = "FishHitByBossShieldDown", .mover = Mover::Fish, .thing = "boss", .health = 90,
     .sounds = {{"boss_hit", 1}}, .states = {{"fish", "FishBoy_damage"}, {"Healthbar", "healthbarAttacked"}}},
    {.name = "FishHitByBossShieldDownLowHealth", .mover = Mover::Fish, .thing = "boss", .healthBefore = 20,
     .health = 10, .sounds = {{"boss_hit", 1}}, .states = {{"fish", "FishBoy_damage"}, {"Healthbar", "!healthbarAttacked"}}},
    {.name = "FishHitByBossShieldUp", .mover = Mover::Fish, .thing = "boss", .shieldUp = true,
     .sounds = {{"boss_hit", 1}, {"shield_down", 1}}, .states = {{"shield", "playerShieldDeactivated"}}},
    // The raised shield alone meets...
    {.name = "ShieldStopsEnemy", .mover = Mover::Shield, .thing = "pufferfish", .shieldUp = true, .fate = Fate::DiesRed,
     .sounds = {{"shield_down", 1}}, .states = {{"shield", "playerShieldDeactivated"}}},
    // (an obstacle or food passes the shield and goes on to the fish, whose own rules take it)
    {.name = "ShieldLetsObstacleThrough", .mover = Mover::Shield, .thing = "anchor", .shieldUp = true, .health = 92,
     .fate = Fate::PassesOn, .shieldUpAfter = true, .sounds = {{"hit", 1}}},
    {.name = "ShieldLetsFoodThrough", .mover = Mover::Shield, .thing = "minnow", .shieldUp = true, .fishAte = 1,
     .gun1Fill = 20, .fate = Fate::PassesOn, .shieldUpAfter = true, .sounds = {{"eat", 1}}},
    {.name = "ShieldTouchedByBoss", .mover = Mover::Shield, .thing = "boss", .shieldUp = true, .shieldUpAfter = true},
    // A bullet of each gun meets...
    {.name = "PlasmaBulletKillsEnemy", .mover = Mover::Bullet1, .thing = "pufferfish", .coins = 5, .coinCollected = 10,
     .enemyKilled = 1, .fate = Fate::DiesRed, .moverGone = true, .sounds = {{"boss_hit", 1}}},
    {.name = "MangoBulletKillsEnemy", .mover = Mover::Bullet1, .thing = "pufferfish", .gun1 = "gun2", .coins = 5,
     .coinCollected = 10, .enemyKilled = 1, .fate = Fate::DiesRed, .moverGone = true, .sounds = {{"boss_hit", 1}}},
    {.name = "TeethBulletKillsEnemy", .mover = Mover::Bullet1, .thing = "pufferfish", .gun1 = "gun3", .coins = 5,
     .coinCollected = 10, .enemyKilled = 1, .fate = Fate::DiesRed, .moverGone = true, .sounds = {{"boss_hit", 1}}},
    {.name = "RedBulletKillsEnemy", .mover = Mover::Bullet1, .thing = "pufferfish", .gun1 = "gun4", .coins = 5,
     .coinCollected = 10, .enemyKilled = 1, .fate = Fate::DiesRed, .moverGone = true, .sounds = {{"boss_hit", 1}}},
    {.name = "PlasmaBulletKillsFood", .mover = Mover::Bullet1, .thing = "minnow", .fate = Fate::DiesRed,
     .moverGone = true, .sounds = {{"boss_hit", 1}}},
    {.name = "MangoBulletKillsFood", .mover = Mover::Bullet1, .thing = "minnow", .gun1 = "gun2", .fate = Fate::DiesRed,
     .moverGone = true, .sounds = {{"boss_hit", 1}}},
    {.name = "TeethBulletKillsFood", .mover = Mover::Bullet1, .thing = "minnow", .gun1 = "gun3", .fate = Fate::DiesRed,
     .moverGone = true, .sounds = {{"boss_hit", 1}}},
    {.name = "RedBulletKillsFood", .mover = Mover::Bullet1, .thing = "minnow", .gun1 = "gun4", .fate = Fate::DiesRed,
     .moverGone = true, .sounds = {{"boss_hit", 1}}},
    {.name = "PlasmaBulletHitsBoss", .mover = Mover::Bullet1, .thing = "boss", .bossHealth = 94.8f, .moverGone = true,
     .sounds = {{"boss_hit", 1}}, .states = {{"thing", "fangtoothAttacked"}}},
    {.name = "MangoBulletHitsBoss", .mover = Mover::Bullet1, .thing = "boss", .gun1 = "gun2", .bossHealth = 94.8f,
     .moverGone = true, .sounds = {{"boss_hit", 1}}, .states = {{"thing", "fangtoothAttacked"}}},
    {.name = "TeethBulletHitsBoss", .mover = Mover::Bullet1, .thing = "boss", .gun1 = "gun3", .bossHealth = 94.8f,
     .moverGone = true, .sounds = {{"boss_hit", 1}}, .states = {{"thing", "fangtoothAttacked"}}},
    {.name = "RedBulletHitsBoss", .mover = Mover::Bullet1, .thing = "boss", .gun1 = "gun4", .bossHealth = 94.8f,
     .moverGone = true, .sounds = {{"boss_hit", 1}}, .states = {{"thing", "fangtoothAttacked"}}},
    {.name = "SecondSlotBulletHitsBoss", .mover = Mover::Bullet2, .thing = "boss", .gun2 = "gun2", .bossHealth = 94.8f,
     .moverGone = true, .sounds = {{"boss_hit", 1}}, .states = {{"thing", "fangtoothAttacked"}}},
    {.name = "BulletSpentOnObstacle", .mover = Mover::Bullet1, .thing = "buoy"},
    {.name = "SecondBulletIntoADyingEnemy", .mover = Mover::TwoBullets, .thing = "pufferfish", .coins = 10,
     .coinCollected = 20, .enemyKilled = 2, .fate = Fate::DiesRed, .moverGone = true, .sounds = {{"boss_hit", 2}}},
    // A rocket meets...
    {.name = "RocketKillsMinnow", .mover = Mover::Rocket, .thing = "minnow", .fate = Fate::DiesRed, .moverGone = true},
    {.name = "RocketKillsGuppy", .mover = Mover::Rocket, .thing = "guppy", .stage = kLake, .fate = Fate::DiesRed,
     .moverGone = true},
    {.name = "RocketKillsSardine", .mover = Mover::Rocket, .thing = "sardine", .stage = kOasis, .fate = Fate::DiesRed,
     .moverGone = true},
    {.name = "RocketKillsPufferfish", .mover = Mover::Rocket, .thing = "pufferfish", .coins = 5, .coinCollected = 5,
     .fate = Fate::DiesRed, .moverGone = true},
    {.name = "RocketKillsPiranha", .mover = Mover::Rocket, .thing = "piranha", .stage = kLake, .coins = 5,
     .coinCollected = 5, .fate = Fate::DiesRed, .moverGone = true},
    {.name = "RocketKillsJellyfish", .mover = Mover::Rocket, .thing = "jellyfish", .stage = kOasis, .coins = 5,
     .coinCollected = 5, .fate = Fate::DiesRed, .moverGone = true},
    {.name = "RocketKillsShark", .mover = Mover::Rocket, .thing = "shark", .stage = kOasis, .coins = 5,
     .coinCollected = 5, .fate = Fate::DiesRed, .moverGone = true},
    {.name = "RocketHitsBoss", .mover = Mover::Rocket, .thing = "boss", .bossHealth = 87.0f, .moverGone = true,
     .states = {{"thing", "fangtoothAttacked"}}},
    {.name = "RocketSpentOnObstacle", .mover = Mover::Rocket, .thing = "buoy", .moverGone = true},
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
std::string RowName(const testing::TestParamInfo<Row>& row) { return row.param.name; }

template <class T>
T* Tagged(plat::Engine& engine, const char* tag) {
  auto* object = engine.FindWithTag(tag);
  return object ? object->GetComponent<T>() : nullptr;
}

class StageContactTable : public game_test::ManagersFixture, public testing::WithParamInterface<Row> {
 protected:
  // The stage as a later run starts it, with the fish held still where it starts and no swimmer
  // spawned; the first obstacle, coin and duck come long after a row is over.
  void Build(const Row& row) {
    Record().isFirstTimeOpen = false;
    Record().powerupShieldAmount = 1;
    Record().fishSelected = "FishyBoy";
    Record().gun1Selected = row.gun1;
    Record().gun2Selected = row.gun2;
    scene_.SetFrameSeconds(kStep);
    scene_.Frames(1);  // the choices are taken from the save, as the shop left them
    scenes::RegisterStageScenes(engine());
    engine().LoadScene(row.stage);
    scene_.Frames(1);
    Tagged<game::FishSpawner>(engine(), "FishSpawner")->StopSpawn();
    fish_ = Tagged<game::PlayerManager>(engine(), "Player");
    fish_->playerState = game::PlayerState::Disabled;
    fish_->transform().position = {-4.6f, 0.0f, 0.0f};
    health_ = Tagged<game::HealthbarScript>(engine(), "Healthbar");
    health_->HealthbarAmount = row.healthBefore;
    wallet_ = Tagged<game::CoinDuckManager>(engine(), "CoinDuckManager");
    if (row.shieldUp) RaiseShield();
    scene_.Frames(1);
    coinsBefore_ = wallet_->CoinAmount;
    ducksBefore_ = wallet_->DuckAmount;
  }

  // The shield goes up as a player raises it: a press on its control, with one in stock.
  void RaiseShield() {
    Press(*engine().FindByName("shieldBtn"));
    scene_.Frames(20);  // past its pop-in
  }

  void Press(const plat::GameObject& control) {
    ASSERT_TRUE(scene_.Tap(control));
    scene_.Frames(1);
  }

  plat::Vec3 FishAt() const { return fish_->gameObject().WorldPosition(); }

  // The thing, put where the mover meets it: on the fish, inside the shield's bubble but clear of
  // the fish, or out in front of the fish for the projectiles.
  plat::GameObject& Place(const Row& row) {
    const plat::Vec3 fish = FishAt();
    plat::Vec3 at = fish + plat::Vec3{0.3f, 0.0f, 0.0f};
    if (row.mover == Mover::Shield) at = fish + plat::Vec3{1.15f, 0.0f, 0.0f};
    // Far enough out that an obstacle, which the projectiles cannot stop, reaches the fish only
    // after the row is over.
    if (row.mover != Mover::Fish && row.mover != Mover::Shield) at = {6.0f, 0.0f, 0.0f};
    if (std::string(row.thing) == "duck") at.y += 0.5f;  // its area reaches below it
    if (std::string(row.thing) == "boss") {
      auto* gprog = Tagged<game::GameplayProgression>(engine(), "gprog");
      // The boss body's left edge reaches 0.42 of its width from its middle.
      const float reach = row.mover == Mover::Fish ? 0.9f : row.mover == Mover::Shield ? 2.2f : 0.0f;
      at.x = row.mover == Mover::Fish || row.mover == Mover::Shield ? fish.x + reach : 4.0f;
      plat::GameObject& root = engine().Instantiate(*gprog->bosses.front(), at);
      return *root.Children().front();
    }
    const plat::Template* recipe = engine().FindTemplate(row.thing);
    EXPECT_NE(recipe, nullptr) << row.thing;
    return engine().Instantiate(*recipe, at);
  }

  plat::GameObject& Shoot(const Row& row, plat::Vec3 at) {
    auto& guns = *fish_->gameObject().GetComponent<game::GunMechanism>();
    const plat::Template* bullet = row.mover == Mover::Bullet2 ? guns.gunSlot2Bullet : guns.gunSlot1Bullet;
    return engine().Instantiate(*bullet, at);
  }

  // Brings the mover to the thing; returns the projectile, if any.
  plat::ObjectRef Meet(const Row& row, plat::GameObject& thing) {
    const plat::Vec3 at = thing.WorldPosition() + plat::Vec3{-0.1f, 0.0f, 0.0f};
    switch (row.mover) {
      case Mover::Fish:
      case Mover::Shield: scene_.Frames(1); return {};
      case Mover::Rocket: {
        const plat::ObjectRef rocket(&engine().Instantiate(*fish_->rocketFalcon, at));
        scene_.Frames(1);
        return rocket;
      }
      case Mover::TwoBullets: {
        Shoot(row, at);
        scene_.Frames(1);
        const plat::ObjectRef second(&Shoot(row, thing.WorldPosition()));
        scene_.Frames(1);
        return second;
      }
      default: {
        const plat::ObjectRef bullet(&Shoot(row, at));
        scene_.Frames(1);
        return bullet;
      }
    }
  }

  static std::string StateOf(const plat::GameObject* object) {
    const auto* animator = object ? object->GetComponent<plat::Animator>() : nullptr;
    return animator ? animator->CurrentState() : "(none)";
  }
  static plat::Color TintOf(const plat::GameObject& thing) {
    return thing.GetComponentInChildren<plat::SpriteRenderer>()->color;
  }

  game::PlayerManager* fish_ = nullptr;
  game::HealthbarScript* health_ = nullptr;
  game::CoinDuckManager* wallet_ = nullptr;
  int coinsBefore_ = 0;
  int ducksBefore_ = 0;
};

TEST_P(StageContactTable, TheRulesHoldWhenTheRealThingsMeet) {
  const Row& row = GetParam();
  Build(row);
  auto& audio = engine().System<plat::AudioDevice>();
  std::map<std::string, int> heardBefore;
  for (const auto& clip : kContactSounds) heardBefore[clip] = audio.TimesPlayed(clip);
  const SaveData before = Record();

  plat::GameObject& thing = Place(row);
  const plat::ObjectRef thingRef(&thing);
  const bool boss = std::string(row.thing) == "boss";
  const plat::ObjectRef projectile = Meet(row, thing);

  // Right after the meeting: the states it played and what it took away at once.
  std::map<std::string, const plat::GameObject*> players{{"fish", &fish_->gameObject()},
                                                         {"Healthbar", engine().FindWithTag("Healthbar")},
                                                         {"shield", engine().FindWithTag("playerShield")},
                                                         {"thing", thingRef.Get()}};
  for (const auto& [who, state] : row.states) {
    if (state.starts_with("!")) {
      EXPECT_NE(StateOf(players[who]), state.substr(1)) << who;
    } else {
      EXPECT_EQ(StateOf(players[who]), state) << who;
    }
  }
  const bool shot = row.mover != Mover::Fish && row.mover != Mover::Shield;
  if (shot) {
    EXPECT_EQ(!projectile, row.moverGone) << "projectile";
  }
  if (thingRef) {
    const plat::Color tint = TintOf(*thingRef.Get());
    EXPECT_EQ(tint == game::SwimmerLook::kHitRed, row.fate == Fate::DiesRed) << "red";
    EXPECT_EQ(tint == game::SwimmerLook::kEatenYellow, row.fate == Fate::EatenYellow) << "yellow";
  } else {
    ADD_FAILURE() << "the thing went at once";
  }

  // A little later: the dying are gone, a projectile that met something too, the counts have run.
  scene_.RealSeconds(0.3);
  if (row.fate != Fate::PassesOn) {
    const bool dies = row.fate == Fate::DiesRed || row.fate == Fate::EatenYellow;
    EXPECT_EQ(!thingRef, dies) << "gone 0.2 s after the meeting";
  }
  if (shot) {
    EXPECT_FALSE(projectile) << "projectile";
  }
  scene_.RealSeconds(2.2);
  if (row.fate == Fate::Taken && std::string(row.thing) == "coin") {
    EXPECT_FALSE(thingRef) << "a taken coin goes";
  }

  EXPECT_EQ(health_->HealthbarAmount, row.health);
  EXPECT_EQ(wallet_->CoinAmount - coinsBefore_, row.coins);
  EXPECT_EQ(wallet_->CoinCollected, row.coinCollected);
  EXPECT_EQ(wallet_->DuckAmount - ducksBefore_, row.ducks);
  EXPECT_EQ(wallet_->DuckCollected, row.ducks);
  EXPECT_EQ(Record().enemyKilled - before.enemyKilled, row.enemyKilled);
  EXPECT_EQ(Record().fishAte - before.fishAte, row.fishAte);
  EXPECT_EQ(fish_->gameObject().GetComponent<game::GunMechanism>()->gun1FillAmount, row.gun1Fill);
  if (boss && thingRef) {
    auto& attack = *thingRef->GetComponent<game::BossAttackScript>();
    EXPECT_NEAR(attack.bossHealthAmount, row.bossHealth, 0.01f);
    EXPECT_NEAR(attack.bossHealthbar->fillShare, row.bossHealth / 100.0f, 0.001f) << "the boss's bar";
  }
  const bool shieldUp = game::SwimmerLook::Visible(*engine().FindWithTag("playerShield"));
  EXPECT_EQ(shieldUp, row.shieldUpAfter) << "shield up at the end";
  for (const auto& clip : kContactSounds) {
    const auto expected = row.sounds.find(clip);
    EXPECT_EQ(audio.TimesPlayed(clip) - heardBefore[clip], expected == row.sounds.end() ? 0 : expected->second)
        << clip;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPairTheRulesName, StageContactTable, testing::ValuesIn(kRows),
                         RowName);

// A rocket fired at a swimmer coming its way, from near and far: the swimmer dies every time and
// the rocket is gone, whichever of the rocket's areas touches first.
class RocketFromAfar : public StageContactTable {};

TEST_P(RocketFromAfar, KillsTheSwimmerFromEveryDistance) {
  const Row& row = GetParam();
  Build(row);
  int killed = 0;
  int tries = 0;
  // Gaps a step's travel apart and less, so that every way the two areas can come in is met.
  for (int step = 0; step < 24; ++step) {
    const float gap = 0.3f + 0.03f * static_cast<float>(step);
    const plat::Template& recipe = *engine().FindTemplate(row.thing);
    plat::GameObject& swimmer = engine().Instantiate(recipe, {2.0f, 0.0f, 0.0f});
    const plat::ObjectRef swimmerRef(&swimmer);
    scene_.Frames(1);  // it takes its place in its wobble
    const plat::Vec3 at = swimmer.WorldPosition() - plat::Vec3{gap, 0.0f, 0.0f};
    const plat::ObjectRef rocket(&engine().Instantiate(*fish_->rocketFalcon, at));
    scene_.RealSeconds(0.5);
    ++tries;
    killed += !swimmerRef && !rocket ? 1 : 0;
    EXPECT_FALSE(swimmerRef || rocket) << "from a gap of " << gap << " at height " << at.y << ": the swimmer is "
                                       << (swimmerRef ? "left" : "gone") << ", the rocket " << (rocket ? "left" : "gone");
    if (swimmerRef) engine().Destroy(*swimmerRef.Get());
    if (rocket) engine().Destroy(*rocket.Get());
    scene_.Frames(1);
  }
  EXPECT_EQ(killed, tries) << "killed " << killed << " of " << tries;
}

INSTANTIATE_TEST_SUITE_P(EverySwimmerKind, RocketFromAfar,
                         testing::Values(Row{.name = "minnow", .mover = Mover::Rocket, .thing = "minnow"},
                                         Row{.name = "guppy", .mover = Mover::Rocket, .thing = "guppy", .stage = kLake},
                                         Row{.name = "sardine", .mover = Mover::Rocket, .thing = "sardine", .stage = kOasis},
                                         Row{.name = "pufferfish", .mover = Mover::Rocket, .thing = "pufferfish"},
                                         Row{.name = "piranha", .mover = Mover::Rocket, .thing = "piranha", .stage = kLake},
                                         Row{.name = "jellyfish", .mover = Mover::Rocket, .thing = "jellyfish", .stage = kOasis},
                                         Row{.name = "shark", .mover = Mover::Rocket, .thing = "shark", .stage = kOasis}),
                         RowName);

// The rocket leaves from in front of the fish, inside the raised shield's bubble: it passes its own
// fish and shield, and the shield stays up.
TEST_F(StageContactTable, ARocketLaunchedInsideTheRaisedShieldPassesIt) {
  Row row{.name = "own shield", .mover = Mover::Rocket, .thing = "minnow", .shieldUp = true};
  Build(row);
  Press(*engine().FindByName("FalconButton"));
  const plat::GameObject* rocket = engine().FindWithTag("Falcon");
  ASSERT_NE(rocket, nullptr);
  const plat::ObjectRef rocketRef(rocket);
  scene_.RealSeconds(0.3);
  EXPECT_TRUE(rocketRef) << "the rocket went off on its own fish or shield";
  EXPECT_TRUE(game::SwimmerLook::Visible(*engine().FindWithTag("playerShield")));
}

}  // namespace
