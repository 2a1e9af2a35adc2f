// Saves that read back fine but hold values no menu would ever write: ids the game does not know,
// levels outside 1 to 8, negative money, counters at the end of their range. Every scene starts
// with each of them and runs for a while with the autoplay bot on the null backend, and the rules
// that say what such a value does hold.

#include <gtest/gtest.h>

#include "platform/present/ui/Image.h"

#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "core/save/SaveFile.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "run/bot/AutoplayBot.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

// Each save and scene pair runs this long: the 18 saves make 360 seconds for every registered
// scene, so a higher value costs that much more per second added.
constexpr double kSecondsPerScene = 20.0;

// One way to spoil a save. The name becomes part of a test name, so it must be unique and made of
// letters, digits or underscores; the change is applied to an otherwise default record.
struct BadSave {
  const char* name;
  std::function<void(SaveData&)> change;
};

// Every level of every fish and gun, and the raise prices, at one value.
void SetAllLevels(SaveData& data, int level) {
  for (SaveInt32* field : {&data.fish1_attack, &data.fish1_health, &data.fish1_speed, &data.fish2_attack,
                           &data.fish2_health, &data.fish2_speed, &data.fish3_attack, &data.fish3_health,
                           &data.fish3_speed, &data.fish4_attack, &data.fish4_health, &data.fish4_speed,
                           &data.fish5_attack, &data.fish5_health, &data.fish5_speed, &data.fish6_attack,
                           &data.fish6_health, &data.fish6_speed, &data.fish7_attack, &data.fish7_health,
                           &data.fish7_speed, &data.gun1_fillspeed, &data.gun1_damage, &data.gun2_fillspeed,
                           &data.gun2_damage, &data.gun3_fillspeed, &data.gun3_damage, &data.gun4_fillspeed,
                           &data.gun4_damage, &data.gun1_fillspeedPrice, &data.gun1_damagePrice,
                           &data.gun2_fillspeedPrice, &data.gun2_damagePrice, &data.gun3_fillspeedPrice,
                           &data.gun3_damagePrice, &data.gun4_fillspeedPrice, &data.gun4_damagePrice}) {
    *field = level;
  }
}

// Every lifetime counter, best distance and power-up stock at one value.
void SetAllCounters(SaveData& data, int value) {
  for (SaveInt32* field :
       {&data.gamePlayed, &data.rocketFired, &data.fishAte, &data.enemyKilled, &data.coinTaken, &data.powerupUsed,
        &data.mangoShooterFired, &data.plasmaGunFired, &data.grandpaTeethFired, &data.redGunFired,
        &data.coinCollected, &data.duckCollected, &data.bossKilled, &data.gunFired, &data.portOfSouthampton_distance,
        &data.arthurLake_distance, &data.sphinxOase_distance, &data.sonOfKrakatoa_distance,
        &data.frozenIceCube_distance, &data.powerupHealthAmount, &data.powerupShieldAmount,
        &data.powerupTimewarpAmount}) {
    *field = value;
  }
}

// Unlocks what the save has a flag for: the second gun slot, guns 2 to 4, fish 2 to 7 and four
// stages. The level entries use it together with a second gun, so that a gun in each slot carries
// the bad level.
void OwnEverything(SaveData& data) {
  data.gun2SlotUnlocked = true;
  data.gun2_unlocked = data.gun3_unlocked = data.gun4_unlocked = true;
  data.fish2_unlocked = data.fish3_unlocked = data.fish4_unlocked = data.fish5_unlocked = true;
  data.fish6_unlocked = data.fish7_unlocked = true;
  data.arthurLake_unlocked = data.sphinxOase_unlocked = data.sonOfKrakatoa_unlocked = true;
  data.frozenIceCube_unlocked = true;
}

const std::vector<BadSave>& BadSaves() {
  // Built once and then constant, because the cases refer to entries by index. Null and empty ids
  // are separate entries: reset() leaves no text at all, while "" is a text of no length. Entries
  // that spoil the second gun also unlock its slot, as the slot starts out as the default record
  // has it.
  static const std::vector<BadSave> saves = {
      {"UnknownFish", [](SaveData& d) { d.fishSelected = "sharkZilla"; }},
      {"StageIdAsFish", [](SaveData& d) { d.fishSelected = "arthurLake"; }},
      {"NullFish", [](SaveData& d) { d.fishSelected.reset(); }},
      {"UnknownGuns", [](SaveData& d) { d.gun1Selected = "gun9"; d.gun2Selected = "laser"; d.gun2SlotUnlocked = true; }},
      {"EmptyGun1", [](SaveData& d) { d.gun1Selected = ""; }},
      {"NullGun1", [](SaveData& d) { d.gun1Selected.reset(); }},
      {"NullGun2", [](SaveData& d) { d.gun2Selected.reset(); d.gun2SlotUnlocked = true; }},
      {"SameGunInBothSlots", [](SaveData& d) { d.gun2Selected = "gun1"; d.gun2SlotUnlocked = true; }},
      {"Level0", [](SaveData& d) { SetAllLevels(d, 0); }},
      {"Level9", [](SaveData& d) { OwnEverything(d); d.gun2Selected = "gun4"; SetAllLevels(d, 9); }},
      {"LevelMinus5", [](SaveData& d) { SetAllLevels(d, -5); }},
      {"LevelMax", [](SaveData& d) { OwnEverything(d); d.gun2Selected = "gun2"; SetAllLevels(d, INT_MAX); }},
      {"NegativeMoney", [](SaveData& d) { d.CoinAmount = -1000; d.DuckAmount = -50; }},
      {"LowestMoney", [](SaveData& d) { d.CoinAmount = INT_MIN; d.DuckAmount = INT_MIN; }},
      {"HighestMoney", [](SaveData& d) { d.CoinAmount = INT_MAX; d.DuckAmount = INT_MAX; }},
      {"CountersAtTheTop", [](SaveData& d) { SetAllCounters(d, INT_MAX); }},
      {"CountersAtTheBottom", [](SaveData& d) { SetAllCounters(d, INT_MIN); }},
      {"NegativeStock", [](SaveData& d) { d.powerupHealthAmount = d.powerupShieldAmount = d.powerupTimewarpAmount = -3; }},
  };
  return saves;
}

// Asks a throwaway engine for the names it knows after registration, so a newly registered scene
// is covered without a change here.
std::vector<std::string> AllScenes() {
  plat::Engine engine;
  engine.SetSceneTrace({});
  scenes::RegisterScenes(engine);
  return engine.SceneNames();
}

// Holds an index into BadSaves() instead of the entry, which keeps a case cheap to copy and lets
// the printer and the test name look the entry up.
struct Case {
  std::size_t save;
  std::string scene;
};

// GoogleTest finds this by its name and argument type, and a failure then reads like "UnknownFish
// in 3Hall" instead of a dump of bytes.
void PrintTo(const Case& test, std::ostream* out) { *out << BadSaves()[test.save].name << " in " << test.scene; }

// The full product of saves and scenes, grouped by save.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (std::size_t save = 0; save < BadSaves().size(); ++save) {
    for (const std::string& scene : AllScenes()) cases.push_back({save, scene});
  }
  return cases;
}

class BadSaveScene : public testing::TestWithParam<Case> {
 protected:
  const BadSave& Save() const { return BadSaves()[GetParam().save]; }

  // Writes the bad save where the game looks for it, then starts the scene as `--scene NAME
  // --autoplay` does and lets it run.
  void StartAndRun() {
    SaveData data;
    data.LastOpenTime = SaveDateTime::LocalNow();
    data.isFirstTimeOpen = false;
    // Runs after the time and the first-open flag are set, so an entry has the last word on every
    // field.
    Save().change(data);
    // The file has to be in place before the scene is prepared and loaded, or the game would start
    // from some other record. The ASSERT macros can only be used in a function that returns void,
    // which is why this helper returns nothing.
    ASSERT_TRUE(SaveFile(engine().System<plat::Device>().storage().Path() / SaveFile::kFileName).Write(data));
    scenes::RegisterScenes(engine());
    scenes::PrepareSceneStart(engine(), GetParam().scene);
    engine().LoadScene(GetParam().scene);
    game::AttachAutoplay(engine());
    // One frame before the manager is looked at; the checks below rely on it being there by then.
    scene_.Frames(1);
    ASSERT_NE(game::GlobalManager::Instance, nullptr);
    // The time stamped above serves as a mark of this very record. It is set for every entry,
    // whereas the spoiled fields differ from one entry to the next.
    EXPECT_EQ(game::GlobalManager::Instance->DATA->SaveData()->LastOpenTime, data.LastOpenTime)
        << "the bad save was not the one loaded";
    scene_.RealSeconds(kSecondsPerScene);
  }

  plat::Engine& engine() { return scene_.engine(); }
  const SaveData& Record() { return *game::GlobalManager::Instance->DATA->SaveData(); }

  // Declared before the harness, so it is made first and destroyed last and is there for the
  // engine's whole life. Keep this order.
  testing_support::LogCapture log_;
  testing_support::SceneHarness scene_;
};

// The main demand is that the run gets to its end. The checks afterwards ask for some active scene
// with objects in it, not for the scene that was started.
TEST_P(BadSaveScene, StartsAndRuns) {
  StartAndRun();
  EXPECT_FALSE(engine().ActiveScene().empty());
  EXPECT_GT(engine().ObjectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EverySceneWithEveryBadSave, BadSaveScene, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& test) {
                           // Gives names such as UnknownFish_3Hall, which can be used in a test
                           // filter.
                           return std::string(BadSaves()[test.param.save].name) + "_" + test.param.scene;
                         });

// What the rules say such values do in a run.
class BadSaveRun : public testing::Test {
 protected:
  // Starts the first stage in a fresh engine with the changed save; the fish and its guns are made
  // at once.
  void StartStage(const std::function<void(SaveData&)>& change, const char* scene = kStage) {
    // The old engine must be gone before the new one is built. Assigning alone would build the
    // second while the first still lives, and both would share the static Instance pointers of the
    // managers.
    scene_.reset();
    scene_ = std::make_unique<testing_support::SceneHarness>();
    SaveData data;
    data.LastOpenTime = SaveDateTime::LocalNow();
    data.isFirstTimeOpen = false;
    change(data);
    ASSERT_TRUE(SaveFile(engine().System<plat::Device>().storage().Path() / SaveFile::kFileName).Write(data));
    scenes::RegisterScenes(engine());
    scenes::PrepareSceneStart(engine(), scene);
    engine().LoadScene(scene);
    // The helpers below dereference what they find without a check, so the fish has to exist once
    // this returns.
    scene_->Frames(2);
  }
  plat::Engine& engine() { return scene_->engine(); }
  const SaveData& Record() { return *game::GlobalManager::Instance->DATA->SaveData(); }
  // Valid only after StartStage has loaded a stage. The hall test looks up "chosenFish" by name
  // instead.
  plat::GameObject& Fish() { return *engine().FindWithTag("Player"); }
  game::PlayerManager& Player() { return *Fish().GetComponent<game::PlayerManager>(); }
  game::GunMechanism& Guns() { return *Fish().GetComponent<game::GunMechanism>(); }

  static constexpr const char* kStage = "6Gameplay_1PortOfSouthampton";
  testing_support::LogCapture log_;
  std::unique_ptr<testing_support::SceneHarness> scene_;
};

TEST_F(BadSaveRun, AnUnknownFishSwimsAsTheFirstOfTheRoster) {
  // One id that exists nowhere, one that is valid but names a stage, and an empty one.
  for (const char* fish : {"sharkZilla", "arthurLake", ""}) {
    SCOPED_TRACE(fish);
    StartStage([fish](SaveData& d) { d.fishSelected = fish; });
    EXPECT_EQ(Fish().Name(), "FishyBoy");
  }
}

// The saved text only picks a fish of the table: it never becomes part of a picture's path.
TEST_F(BadSaveRun, AFishNameThatLooksLikeAPathShowsAndSwimsAsTheFirstFish) {
  using namespace std::string_literals;
  // The s suffix keeps the whole text with its length: the second name has 14 characters, and as a
  // plain C string it would end after the first 5.
  for (const std::string& fish : {"../../x"s, "fango\0/../../x"s, "/etc/passwd"s}) {
    SCOPED_TRACE(fish);
    // Each name is tried twice, first in the hall, where the fish is shown as pictures, and then
    // in a stage, where it swims.
    StartStage([&fish](SaveData& d) { d.fishSelected = fish; }, "3Hall");
    const plat::GameObject* shown = engine().FindByName("chosenFish");
    ASSERT_NE(shown, nullptr);
    std::vector<std::string> pictures;
    for (const char* part : {"body", "tail"}) {
      const plat::GameObject* object = shown->FindChild(part);
      ASSERT_NE(object, nullptr) << part;
      pictures.push_back(object->GetComponent<plat::Image>()->picture);
    }
    // Compares the complete paths, so any piece of the saved text in them would fail the test.
    EXPECT_EQ(pictures, (std::vector<std::string>{"art/fish/fishyboy_body", "art/fish/fishyboy_tail"}));
    StartStage([&fish](SaveData& d) { d.fishSelected = fish; });
    EXPECT_EQ(Fish().Name(), "FishyBoy");
  }
}

TEST_F(BadSaveRun, AHealthLevelOutsideOneToEightLeavesTheBossContactFactorAtZero) {
  // 0 and 9 lie just outside the range on either side; -5 and INT_MAX lie far outside it.
  for (const int level : {0, 9, -5, INT_MAX}) {
    SCOPED_TRACE(level);
    StartStage([level](SaveData& d) { d.fish1_health = level; d.fish1_attack = level; });
    // The level itself is carried over as saved, not clamped: a saved 9 reads as 9 here and in the
    // attack multiplier. Only the adjusted health factor drops to 0.
    EXPECT_EQ(Player().fishHealthMultiplierUnAdj, level);
    EXPECT_EQ(Player().fishHealthMultiplierAdj, 0.0f);
    EXPECT_EQ(Player().fishAttackMultiplier, level);
  }
}

TEST_F(BadSaveRun, AGunIdOutsideTheFourLeavesItsSlotUnconfigured) {
  // The element type is spelled out because the list mixes texts with nullopt, which stands for an
  // id saved as null.
  for (const std::optional<std::string>& gun : std::vector<std::optional<std::string>>{"gun9", "", std::nullopt}) {
    SCOPED_TRACE(gun.value_or("(null)"));
    StartStage([&gun](SaveData& d) {
      d.gun1Selected = gun;
      d.gun2Selected = "laser";
      // Unlocked so that an empty second slot is down to the unknown id and cannot be put down to
      // the lock.
      d.gun2SlotUnlocked = true;
    });
    EXPECT_EQ(Guns().gunSlot1Bullet, nullptr);
    EXPECT_TRUE(Guns().whatGunSlot1.empty());
    EXPECT_EQ(Guns().gunSlot2Bullet, nullptr);
    EXPECT_TRUE(Guns().whatGunSlot2.empty());
  }
}

TEST_F(BadSaveRun, AnUnknownStageChosenOnTheMapLeavesTheBestDistancesAlone) {
  // The bot pauses the run after 20 s, which stores the distance of the chosen stage.
  for (const char* stage : {"atlantis", "portOfSouthampton"}) {
    SCOPED_TRACE(stage);
    // Starting from 7 instead of 0 makes a stored distance tell apart from an untouched one, and
    // an overwrite with 0 would show as well.
    StartStage([](SaveData& d) { SetAllCounters(d, 7); });
    // Set after the stage has started, since StartStage builds a new engine each time. Both rounds
    // play the same scene; only the chosen id differs.
    game::PassData::Instance->stageSelected = stage;
    game::AttachAutoplay(engine());
    scene_->RealSeconds(60.0);
    const bool known = std::string(stage) == "portOfSouthampton";
    // Must have risen above 7 for the known id and must not have for the unknown one.
    EXPECT_EQ(Record().portOfSouthampton_distance > 7, known);
    // The other four stages keep their 7 in both rounds, so a distance is not credited to the
    // wrong stage either.
    for (const SaveInt32 distance : {Record().arthurLake_distance, Record().sphinxOase_distance,
                                     Record().sonOfKrakatoa_distance, Record().frozenIceCube_distance}) {
      EXPECT_EQ(distance, 7);
    }
  }
}

}  // namespace
