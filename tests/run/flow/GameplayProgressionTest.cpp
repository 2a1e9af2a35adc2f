/*
 * Checks how the distance meter of a run drives its boss fights: when a boss falls due, which one
 * is drawn, how it is announced and brought in, and what a kill changes. The tutorial, the gun
 * buttons and the saved best distance are covered too. Fixture tests call Start first, because it
 * creates the progression that the other steps work on; a spawner, where one is needed, goes in
 * before it. Results are read from public fields, counted log lines and the save file on disk.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "run/flow/RunTestScene.h"

namespace {

using run_test::RunTestScene;

class Progression : public testing::Test {
 protected:
  // A later run (the first-run flag clear) unless a test says otherwise.
  void Start(bool firstRun = false) {
    // Set before the progression exists, so its first frame already sees the right kind of run.
    run_.save().isFirstTimeOpen = firstRun;
    gprog_ = &run_.AddProgression();
    // The first metre is counted in this frame, so tests begin with the meter at 1.
    run_.scene().Frames(1);
  }
  // The meter reaches `metres` by its own tick.
  void TickTo(int metres) {
    // Starting one short lets the real increment do the crossing: TickTo(80) writes 79 and the
    // tick makes it 80. The meter may be set back this way, so one distance can be met repeatedly.
    gprog_->meterAmount = metres - 1;
    gprog_->IncreaseMeter();
  }
  bool Shown(const plat::ObjectRef& object) const { return object->ActiveSelf(); }

  RunTestScene run_;
  game::GameplayProgression* gprog_ = nullptr;
};

TEST_F(Progression, MeterCountsOneMetreAtOnceThenTwoPerSecondOfGameTime) {
  Start();
  EXPECT_EQ(gprog_->meterAmount, 1);
  EXPECT_EQ(gprog_->MeterText->text, "1 M");
  // Two metres per second on top of the first: 1 + 2 = 3.
  run_.scene().RealSeconds(1.0);
  EXPECT_EQ(gprog_->meterAmount, 3);
  run_.engine().SetTimeScale(0.0f);
  run_.scene().RealSeconds(3.0);
  EXPECT_EQ(gprog_->meterAmount, 3) << "a stopped game covers no distance";
  run_.engine().SetTimeScale(2.5f);
  // Two real seconds at 2.5 are five game seconds, so ten metres: 3 + 10 = 13.
  run_.scene().RealSeconds(2.0);
  EXPECT_EQ(gprog_->meterAmount, 13) << "a time warp covers 2.5 times the distance";
  EXPECT_EQ(gprog_->MeterText->text, "13 M");
}

// One row per kill: what the next boss takes, how hard hits on the fish land until the next kill,
// the meter multiplier, and the gap to the next boss. Four steps each way, never a fifth.
struct ScheduleRow {
  int kills;
  float bossStrength;
  float bossStrengthIncrease;
  float meterMultiplier;
  int gap;
};

// The strengths move by 0.2 a kill and stop at the fourth: 1.3 falls to 0.5 while 0.5 rises to
// 1.3. The other two columns keep growing: the multiplier is 2 + 0.5 per kill and the gap 150 + 50
// per kill, so kill 12 gives 8.0 and 750.
constexpr ScheduleRow kSchedule[] = {
    {1, 1.1f, 0.7f, 2.5f, 200}, {2, 0.9f, 0.9f, 3.0f, 250}, {3, 0.7f, 1.1f, 3.5f, 300},
    {4, 0.5f, 1.3f, 4.0f, 350}, {5, 0.5f, 1.3f, 4.5f, 400}, {6, 0.5f, 1.3f, 5.0f, 450},
    {7, 0.5f, 1.3f, 5.5f, 500}, {8, 0.5f, 1.3f, 6.0f, 550}, {12, 0.5f, 1.3f, 8.0f, 750},
};

TEST_F(Progression, EachKillFollowsTheScheduleTable) {
  Start();
  EXPECT_FLOAT_EQ(gprog_->bossStrength, 1.3f);
  EXPECT_FLOAT_EQ(gprog_->bossStrengthIncrease, 0.5f);
  EXPECT_FLOAT_EQ(gprog_->MeterMultiplier, 2.0f);
  int kills = 0;
  for (const ScheduleRow& row : kSchedule) {
    while (kills < row.kills) {
      // A different reading before each kill shows that the gap is measured from the current
      // meter: the first kill at 1007 puts the next boss at 1207.
      gprog_->meterAmount = 1000 * (kills + 1) + 7;
      gprog_->ContinueNextBoss();
      ++kills;
    }
    SCOPED_TRACE("after kill " + std::to_string(row.kills));
    EXPECT_EQ(gprog_->BossKilled, row.kills);
    // Repeated float steps of 0.2 need not land exactly on the table's value, hence the tolerance.
    EXPECT_NEAR(gprog_->bossStrength, row.bossStrength, 1e-5);
    EXPECT_NEAR(gprog_->bossStrengthIncrease, row.bossStrengthIncrease, 1e-5);
    EXPECT_FLOAT_EQ(gprog_->MeterMultiplier, row.meterMultiplier);
    EXPECT_EQ(gprog_->MeetBossAt - gprog_->meterAmount, row.gap);
    EXPECT_EQ(gprog_->meetBossTx->text, std::to_string(gprog_->MeetBossAt));
  }
  EXPECT_EQ(run_.LogCount("Continue next boss"), 12);
}

TEST_F(Progression, LaterRunBossIsDueAt80AndDrawnFromTheFirstFour) {
  Start();
  TickTo(79);
  EXPECT_EQ(run_.LogCount("randombos: "), 0);
  std::set<int> drawn;
  // No frame runs between rounds, so no announcement finishes and bossInstantiated stays clear;
  // otherwise 80 would stop falling due after the first boss arrived.
  for (int round = 0; round < 200; ++round) {
    TickTo(80);
    drawn.insert(gprog_->randomBossIndex);
    EXPECT_EQ(run_.log().Lines().back(), "randombos: " + std::to_string(gprog_->randomBossIndex));
  }
  // The exact comparison fails on a missing index and also if the fifth boss, index 4, is ever
  // drawn.
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(gprog_->CanAttack);
  EXPECT_TRUE(Shown(gprog_->BossBattlePanel));
}

TEST_F(Progression, SceneDueDistanceCountsBeside80) {
  Start();
  // Replaces the scene's far-off 10000, so that 55 is the first distance to fall due.
  gprog_->MeetBossAt = 55;
  TickTo(54);
  EXPECT_FALSE(gprog_->CanAttack);
  TickTo(55);
  EXPECT_TRUE(gprog_->CanAttack);
  EXPECT_EQ(run_.LogCount("randombos: "), 1);
}

TEST_F(Progression, FirstRunBossComesAt40FromAllFiveAndEndsTheFirstRun) {
  Start(true);
  TickTo(39);
  EXPECT_TRUE(run_.save().isFirstTimeOpen);
  TickTo(40);
  EXPECT_FALSE(run_.save().isFirstTimeOpen);
  EXPECT_FALSE(run_.SavedFile().isFirstTimeOpen) << "the cleared flag is written at once";
  EXPECT_EQ(run_.LogCount("randombos: "), 1);

  std::set<int> drawn;
  for (int round = 0; round < 60; ++round) {  // each round writes the save file
    // The tick at 40 clears the flag, so it has to be set again for 40 to count in the next round.
    run_.save().isFirstTimeOpen = true;
    TickTo(40);
    drawn.insert(gprog_->randomBossIndex);
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(Progression, FirstRunBossKilledBefore80IsFollowedByAnotherAt80) {
  Start(true);
  TickTo(40);
  gprog_->meterAmount = 52;
  gprog_->ContinueNextBoss();  // as the boss does at the end of its death, then it clears these
  gprog_->bossInstantiated = false;
  gprog_->CanAttack = false;
  // 52 plus the first gap of 200. With the next due distance that far away, only the fixed 80 can
  // bring the second boss.
  EXPECT_EQ(gprog_->MeetBossAt, 252);
  TickTo(80);
  EXPECT_EQ(run_.LogCount("randombos: "), 2);
}

TEST_F(Progression, NoBossIsDueWhileOneIsInTheStage) {
  Start();
  gprog_->bossInstantiated = true;
  TickTo(80);
  EXPECT_EQ(run_.LogCount("randombos: "), 0);
}

// One setting of the two stop flags, with what a tick from 79 should give: the meter reading and
// whether the boss at 80 falls due.
struct StoppedTick {
  bool gameOver;
  bool isPause;
  int metres;
  bool bossDue;
};

// Each row makes its own scene (the managers are single live copies).
TEST(ProgressionTable, TickWithTheRunOverAndPausedOnlyRefreshesTheText) {
  // Only both flags together hold the meter; either one alone still lets it reach 80.
  for (const StoppedTick& tick : {StoppedTick{true, true, 79, false}, StoppedTick{true, false, 80, true},
                                  StoppedTick{false, true, 80, true}, StoppedTick{false, false, 80, true}}) {
    RunTestScene run;
    run.save().isFirstTimeOpen = false;
    game::GameplayProgression& gprog = run.AddProgression();
    run.scene().Frames(1);
    gprog.meterAmount = 79;
    // A wrong text put in beforehand proves that the tick rewrites it even when the meter stays at
    // 79.
    gprog.MeterText->text = "stale";
    gprog.GameOver = tick.gameOver;
    gprog.isPause = tick.isPause;
    gprog.IncreaseMeter();
    SCOPED_TRACE(std::string("GameOver ") + (tick.gameOver ? "set" : "clear") + ", isPause " +
                 (tick.isPause ? "set" : "clear"));
    EXPECT_EQ(gprog.meterAmount, tick.metres);
    EXPECT_EQ(gprog.MeterText->text, std::to_string(tick.metres) + " M");
    EXPECT_EQ(run.LogCount("randombos: "), tick.bossDue ? 1 : 0);
  }
}

TEST_F(Progression, AnnouncementRunsOnRealTimeAndBringsTheBossInWhileTheGameIsStopped) {
  run_.AddSpawner();
  Start();
  ASSERT_TRUE(run_.Spawning());
  TickTo(80);
  // With game time at zero, only waits on real time can move the announcement on.
  run_.engine().SetTimeScale(0.0f);
  EXPECT_TRUE(Shown(gprog_->BossBattlePanel));
  EXPECT_FALSE(run_.Spawning());
  run_.scene().RealSeconds(4.9);
  EXPECT_TRUE(Shown(gprog_->BossBattlePanel));
  run_.scene().RealSeconds(0.1);
  EXPECT_FALSE(Shown(gprog_->BossBattlePanel));
  EXPECT_FALSE(gprog_->bossInstantiated);
  // The panel closes after 5 s and the boss follows 1 s later, 6 s after it fell due.
  run_.scene().RealSeconds(0.95);
  EXPECT_TRUE(run_.engine().FindAllWithTag("Boss").empty());
  run_.scene().RealSeconds(0.05);
  EXPECT_TRUE(gprog_->bossInstantiated);
  const auto bosses = run_.engine().FindAllWithTag("Boss");
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0]->Name(), RunTestScene::kBossNames[static_cast<std::size_t>(gprog_->randomBossIndex)]);
  EXPECT_EQ(bosses[0]->WorldPosition(), (plat::Vec3{4.0f, 0.0f, 0.0f}));
  EXPECT_FALSE(run_.Spawning()) << "the spawner stays stopped through the fight";
}

TEST_F(Progression, DueDistanceMetDuringAnAnnouncementStartsASecondOne) {
  Start();
  // Close enough to 80 to be reached before the first boss is in the stage, while bossInstantiated
  // is still clear.
  gprog_->MeetBossAt = 83;
  TickTo(80);
  run_.scene().RealSeconds(1.5);  // the meter ticks 81, 82 and 83 on its own
  EXPECT_EQ(gprog_->meterAmount, 83);
  EXPECT_EQ(run_.LogCount("randombos: "), 2);
  // Long enough for both: the second announcement starts within the first 1.5 s and needs 6 s.
  run_.scene().RealSeconds(6.0);
  EXPECT_EQ(run_.engine().FindAllWithTag("Boss").size(), 2u);
}

TEST_F(Progression, KilledBossRestartsTheSpawner) {
  run_.AddSpawner();
  Start();
  TickTo(80);
  EXPECT_FALSE(run_.Spawning());
  gprog_->ContinueNextBoss();
  EXPECT_TRUE(run_.Spawning());
}

TEST_F(Progression, GunButtonsArePressableOnlyWithABossInPlaceAndTheFishLow) {
  Start();
  // The three low bits stand for the three conditions, so the loop covers all eight combinations.
  // Flags 5, for example, has the boss in place and the fish low but CanAttack clear, and the
  // buttons stay unpressable.
  for (int flags = 0; flags < 8; ++flags) {
    gprog_->bossInstantiated = (flags & 1) != 0;
    gprog_->CanAttack = (flags & 2) != 0;
    gprog_->inBottom = (flags & 4) != 0;
    run_.scene().Frames(1);
    const bool expected = flags == 7;
    EXPECT_EQ(gprog_->gun1Button->Pressable(), expected) << "flags " << flags;
    EXPECT_EQ(gprog_->gun2Button->Pressable(), expected) << "flags " << flags;
  }
}

TEST_F(Progression, TutorialOpensAfterThreeSecondsOfTheFirstRunAndStopsTheGameHalfASecondLater) {
  Start(true);
  run_.scene().RealSeconds(2.95);
  EXPECT_FALSE(Shown(gprog_->TutorialPanel));
  run_.scene().RealSeconds(0.1);
  EXPECT_TRUE(Shown(gprog_->TutorialPanel));
  EXPECT_FALSE(gprog_->isPause);
  run_.scene().RealSeconds(0.5);
  EXPECT_TRUE(gprog_->isPause) << "the game stops behind the panel";
  EXPECT_EQ(run_.engine().TimeScale(), 0.0f);
}

TEST_F(Progression, LaterRunShowsNoTutorial) {
  Start();
  run_.scene().RealSeconds(5.0);
  EXPECT_FALSE(Shown(gprog_->TutorialPanel));
  EXPECT_EQ(run_.engine().TimeScale(), 1.0f);
}

// A stored best and a run's distance, with the best expected afterwards and whether the file is
// written.
struct DistanceCase {
  const char* stage;
  int stored;
  int meter;
  int storedAfter;
  bool written;
};

// Each row makes its own scene (the managers are single live copies).
TEST(ProgressionTable, SaveDistanceKeepsTheBestOfTheChosenStage) {
  for (const DistanceCase& row : {DistanceCase{"arthurLake", 50, 60, 60, true},
                                  DistanceCase{"arthurLake", 60, 60, 60, false},
                                  DistanceCase{"arthurLake", 70, 60, 70, false},
                                  DistanceCase{"atlantis", 50, 60, 50, false}}) {
    RunTestScene run;
    run.save().isFirstTimeOpen = false;
    // Every row stores the best under arthurLake, so the atlantis row shows that a longer run
    // elsewhere leaves it alone.
    run.save().arthurLake_distance = row.stored;
    game::GameplayProgression& gprog = run.AddProgression();
    run.scene().Frames(1);
    run.pass().stageSelected = row.stage;
    run.save().CoinAmount = 4321;  // only in memory until something writes the file
    gprog.meterAmount = row.meter;
    gprog.SaveDistance();
    SCOPED_TRACE(std::string(row.stage) + " stored " + std::to_string(row.stored));
    EXPECT_EQ(run.save().arthurLake_distance, row.storedAfter);
    // The coin amount acts as a marker: 4321 is on disk only if SaveDistance wrote the record,
    // which an equal distance (60 against 60) must not cause.
    EXPECT_EQ(run.SavedFile().CoinAmount == 4321, row.written);
    if (row.written) {
      EXPECT_EQ(run.SavedFile().arthurLake_distance, row.storedAfter);
    }
  }
}

}  // namespace
