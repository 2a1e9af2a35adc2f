/*
 * Drives a mission board through the save record: a test sets counters or owned flags there, steps
 * frames, then reads back the coins, the achievement sound, the popup labels and the stored flags.
 * One parameterised suite takes its expectations from MissionTable itself, while a second repeats
 * some rows as literals, so a wrong edit to the table still shows. The remaining tests fix the
 * rules for timing, for exact counter matches and for drawing the run's three missions. Build must
 * run before the wallet or the board is used, since their pointers are null until then.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "core/MissionTable.h"
#include "platform/engine/Random.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "run/missions/MissionManager.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/stage/PanelsContent.h"
#include "support/CaseNames.h"

namespace {

using game::Mission;
using game::MissionPopup;
using game::MissionTable;

// A scene with a mission board and no run, as the hall and the shop carry it.
class MissionBoard : public game_test::ManagersFixture {
 protected:
  // The wallet and the tagged sound source are put in place before the board that pays into the
  // one and sounds through the other.
  void Build() {
    wallet_ = &scenes::kit::AddWallet(engine());
    plat::GameObject& sound = engine().CreateObject("AudioMan");
    sound.SetTag("AudioMan");
    sound.AddComponent<plat::SoundSource>();
    missions_ = &scenes::AddMissionBoard(engine(), false);
    // This frame already checks the goals and draws the three random missions, so a test that
    // wants to influence either must change the record or seed the generator before calling Build.
    scene_.Frames(1);
  }

  // Makes the goal's rule true in the record.
  void Reach(const Mission& mission) {
    // The counter gets exactly the goal's value, not more, because a counter beyond the value does
    // not complete the goal.
    if (mission.counter != nullptr) Record().*mission.counter = mission.value;
    if (mission.owned != nullptr) Record().*mission.owned = true;
  }
  // The wallet may hold coins before a goal pays, so tests compare this with a reading taken
  // earlier.
  int Coins() const { return wallet_->SpendableCoins(); }
  // Counts plays since the engine began, so one completed goal gives 1 however many frames follow.
  int Achievements() { return engine().System<plat::AudioDevice>().TimesPlayed("achievement"); }
  bool IconShown() const { return missions_->missionImg->ActiveSelf(); }
  // Tells nothing about visibility: the picture can be read while the icon object is inactive, so
  // IconShown is checked separately.
  const std::string& IconPicture() const { return missions_->missionImg->GetComponent<plat::Image>()->picture; }

  game::CoinDuckManager* wallet_ = nullptr;
  game::MissionManager* missions_ = nullptr;
};

// The parameter is a row number of MissionTable.
class EveryGoal : public MissionBoard, public testing::WithParamInterface<int> {};

// Every goal of the table pays its coins once with its sound and popup, and its flag reaches the file.
TEST_P(EveryGoal, PaysOnceWithItsPopupAndIsStoredDone) {
  const Mission& mission = MissionTable::At(GetParam());
  Build();
  const int before = Coins();
  Reach(mission);
  // Three frames instead of one: the rule stays true throughout, so a goal paid on each frame
  // would show up as extra coins and sounds.
  scene_.Frames(3);
  EXPECT_EQ(Coins(), before + mission.coins);
  EXPECT_EQ(Achievements(), 1);
  // The flag is checked both in memory and in the stored record, since setting it without saving
  // would let the goal pay again in a later game.
  EXPECT_TRUE(Record().*mission.goalFlag);
  EXPECT_TRUE(FileRecord().value().*mission.goalFlag);
  EXPECT_EQ(missions_->missionTextMultiline->text, "");
  // Each popup kind writes one label and must leave the others empty, so a text sent to the wrong
  // label fails here even when the right one is also filled.
  switch (mission.popup) {
    case MissionPopup::OneLine:
      EXPECT_TRUE(IconShown());
      EXPECT_FALSE(IconPicture().empty());
      EXPECT_EQ(missions_->missionTextImg->text, mission.text);
      EXPECT_EQ(missions_->missionTextImgMultiline->text, "");
      EXPECT_EQ(missions_->missionText->text, "");
      break;
    case MissionPopup::TwoLines:
      EXPECT_TRUE(IconShown());
      EXPECT_FALSE(IconPicture().empty());
      EXPECT_EQ(missions_->missionTextImg->text, "");
      EXPECT_EQ(missions_->missionTextImgMultiline->text, mission.popupText);
      EXPECT_EQ(missions_->missionText->text, "");
      break;
    case MissionPopup::NoIcon:
      EXPECT_FALSE(IconShown());
      EXPECT_EQ(missions_->missionTextImg->text, "");
      EXPECT_EQ(missions_->missionTextImgMultiline->text, "");
      EXPECT_EQ(missions_->missionText->text, mission.text);
      break;
  }
}

// Row 29 is left out because no counter or flag completes it; MissionTwentyNineNeverCompletes
// covers it instead.
std::vector<int> GoalsWithARule() {
  std::vector<int> numbers;
  for (int number = 0; number < MissionTable::kCount; ++number) {
    if (number != 29) numbers.push_back(number);
  }
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryGoal, testing::ValuesIn(GoalsWithARule()),
                         [](const testing::TestParamInfo<int>& goal) {
                           // GoogleTest needs distinct case names, and the row number in front
                           // keeps two goals with the same text apart.
                           return testing_support::CaseName(std::to_string(goal.param) + " " +
                                                            std::string(MissionTable::At(goal.param).text));
                         });

// A few rows as the game shows them.
struct Shown {
  // Each row sets either counter or owned and leaves the other null; value is read only with
  // counter.
  int SaveData::*counter;
  bool SaveData::*owned;
  int value;
  int coins;
  // One of the three texts is filled in each row, the label its popup uses; the empty ones assert
  // that the other labels stay blank.
  const char* textImg;
  const char* textImgMultiline;
  const char* text;
  const char* icon;
};

class GoalsAsShown : public MissionBoard, public testing::WithParamInterface<Shown> {};

TEST_P(GoalsAsShown, ShowTheirTextsAndIcons) {
  const Shown& row = GetParam();
  Build();
  const int before = Coins();
  if (row.counter != nullptr) Record().*row.counter = row.value;
  if (row.owned != nullptr) Record().*row.owned = true;
  scene_.Frames(1);
  // A counter set straight to a high value pays that goal alone: coinTaken at 1000 gives 2000
  // coins, and the goal at 100 adds nothing because it matches only 100.
  EXPECT_EQ(Coins() - before, row.coins);
  EXPECT_EQ(missions_->missionTextImg->text, row.textImg);
  EXPECT_EQ(missions_->missionTextImgMultiline->text, row.textImgMultiline);
  EXPECT_EQ(missions_->missionText->text, row.text);
  // An empty icon marks a text-only popup, where the picture is not compared.
  if (*row.icon != '\0') {
    EXPECT_EQ(IconPicture(), row.icon);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GoalsAsShown,
    testing::Values(Shown{&SaveData::gamePlayed, nullptr, 1, 100, "played one game", "", "", "art/ui/icon_trophy"},
                    Shown{&SaveData::enemyKilled, nullptr, 25, 200, "", "", "beat 25 enemies", ""},
                    Shown{&SaveData::coinTaken, nullptr, 1000, 2000, "take 1000 coins", "", "", "art/ui/icon_coin"},
                    Shown{nullptr, &SaveData::gun2_unlocked, 0, 300, "", "purchased mang-o \n shooter", "", "art/weapon/gun2"},
                    Shown{nullptr, &SaveData::gun3_unlocked, 0, 500, "", "purchased grandpa's\nteeth", "", "art/weapon/gun3"},
                    Shown{&SaveData::mangoShooterFired, nullptr, 10, 100, "", "fire 10x mang-o\nshooter", "", "art/weapon/gun2"},
                    Shown{&SaveData::powerupUsed, nullptr, 250, 3000, "", "", "use 250 power up", ""}),
    [](const testing::TestParamInfo<Shown>& row) {
      // With one text filled per row, the joined string is simply that text.
      return testing_support::CaseName(std::string(row.param.textImg) + row.param.textImgMultiline + row.param.text);
    });

// fishAte stays at 50 for the 30 further frames, so the goal's rule is still met on each of them
// and must neither pay nor sound again.
TEST_F(MissionBoard, AGoalPaysOnlyOnce) {
  Build();
  Record().fishAte = 50;
  scene_.Frames(1);
  const int paid = Coins();
  scene_.Frames(30);
  EXPECT_EQ(Coins(), paid);
  EXPECT_EQ(Achievements(), 1);
}

// Both pay in the same frame; the popup ends on the later goal of the table.
TEST_F(MissionBoard, TwoGoalsInOneFrameBothPayAndThePopupShowsTheLater) {
  Build();
  const int before = Coins();
  Record().fishAte = 50;
  Record().coinTaken = 100;
  scene_.Frames(1);
  EXPECT_EQ(Coins(), before + 200);
  EXPECT_EQ(Achievements(), 2);
  EXPECT_EQ(missions_->missionTextImg->text, "take 100 coins");
  EXPECT_TRUE(FileRecord()->eat50fishes);
  EXPECT_TRUE(FileRecord()->take100coins);
}

// Goals compare for equality, not for at least: 2 games miss the goal at 1, 51 fishes the one at
// 50, and 102 coins the one at 100.
TEST_F(MissionBoard, ACounterAlreadyPastItsValueNeverCompletes) {
  Build();
  const int before = Coins();
  Record().gamePlayed = 2;
  Record().fishAte = 51;
  Record().coinTaken = 102;
  scene_.Frames(10);
  EXPECT_EQ(Coins(), before);
  EXPECT_FALSE(Record().playedonegame);
  EXPECT_FALSE(Record().eat50fishes);
  EXPECT_EQ(Achievements(), 0);
}

// The plasma shooter is owned from the start; its purchase goal has no rule.
TEST_F(MissionBoard, MissionTwentyNineNeverCompletes) {
  Build();
  Record().gun1_unlocked = true;
  Record().plasmaGunUnlocked = true;
  scene_.Frames(10);
  EXPECT_FALSE(Record().purchasedplasmagun);
  EXPECT_EQ(Achievements(), 0);
}

// A gun bought where no board watches completes in the first later scene with one.
TEST_F(MissionBoard, AGoalReachedBeforeTheBoardCompletesInItsFirstFrame) {
  Record().gun2_unlocked = true;
  Build();
  EXPECT_TRUE(Record().purchasedmangoshooter);
  EXPECT_EQ(missions_->missionTextImgMultiline->text, "purchased mang-o \n shooter");
}

// Only neighbours are compared, once each: the second draw is taken again when it equals the
// first, then the third when it equals the second as it now is.
TEST_F(MissionBoard, TheRunsMissionsAreDrawnComparingNeighboursOnce) {
  std::uint32_t seed = 1;  // the first seed whose first two draws agree
  // A seed whose first two draws agree makes sure the redraw of the second mission really runs.
  // Each try uses a fresh generator, so both draws are the first two of that seed.
  for (;; ++seed) {
    plat::Random probe(seed);
    if (probe.Range(0, 44) == probe.Range(0, 44)) break;
  }
  plat::Random draws(seed);
  // All three draws come before any comparison, so replacements are the fourth and fifth values of
  // the sequence. For example, draws of 7, 7, 12, 12, 30 give 7, then 12 in place of the second 7,
  // then 30, because the third 12 now equals its new neighbour. Changing the order of these lines
  // changes which values are expected.
  const int first = draws.Range(0, 44);
  const int drawnSecond = draws.Range(0, 44);
  const int drawnThird = draws.Range(0, 44);
  const int second = first == drawnSecond ? draws.Range(0, 44) : drawnSecond;
  const int third = second == drawnThird ? draws.Range(0, 44) : drawnThird;
  // Seeding has to come before Build, whose frame takes the draws.
  engine().random().Seed(seed);
  Build();
  EXPECT_EQ(missions_->RandomMission1, first);
  EXPECT_EQ(missions_->RandomMission2, second);
  EXPECT_EQ(missions_->RandomMission3, third);
}

}  // namespace
