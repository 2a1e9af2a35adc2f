#include <gtest/gtest.h>

#include <string>

#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "run/flow_panels/FlowFixture.h"

namespace {

using flow_test::FlowFixture;

// The run's three missions on the pause panel and their checks.
class RunMissions : public FlowFixture {
 protected:
  RunMissions() { BuildRun(); }

  void List(int first, int second, int third) {
    missions_->RandomMission1 = first;
    missions_->RandomMission2 = second;
    missions_->RandomMission3 = third;
    for (plat::GameObject* icon : {missions_->mission1ImgObj, missions_->mission2ImgObj, missions_->mission3ImgObj}) {
      icon->SetActive(true);  // as built: the run's own draw may have hidden them
    }
    missions_->initializeGameplayMission();
  }
  bool Checked(const plat::Image* check) const { return check->picture == missions_->checkGreen; }
};

TEST_F(RunMissions, TheListShowsTextsAndIconsAndHidesMissingIcons) {
  List(14, 0, 28);
  EXPECT_EQ(missions_->Mission1PauseText->text, "beat 25 enemies");
  EXPECT_EQ(missions_->Mission2PauseText->text, "played one game");
  EXPECT_EQ(missions_->Mission3PauseText->text, "purchased mang-o shooter");
  EXPECT_FALSE(missions_->mission1ImgObj->ActiveSelf());
  EXPECT_TRUE(missions_->mission2ImgObj->ActiveSelf());
  EXPECT_EQ(missions_->Mission2Img->picture, missions_->trophySprite);
  EXPECT_TRUE(missions_->mission3ImgObj->ActiveSelf());
  EXPECT_EQ(missions_->Mission3Img->picture, missions_->mangoshooterSprite);
}

// Each of the three rows shows its own mission's icon, the second as well as the others.
TEST_F(RunMissions, EveryRowShowsItsMissionsIcon) {
  List(5, 9, 41);
  const plat::Image* icons[] = {missions_->Mission1Img, missions_->Mission2Img, missions_->Mission3Img};
  const std::string expected[] = {missions_->rocketSprite, missions_->fishSprite, missions_->redgunSprite};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row + 1);
    EXPECT_TRUE(icons[row]->gameObject().ActiveSelf());
    EXPECT_EQ(icons[row]->picture, expected[row]);
  }
  List(0, 23, 9);
  EXPECT_FALSE(missions_->mission2ImgObj->ActiveSelf()) << "a mission without an icon is listed by its text alone";
}

TEST_F(RunMissions, AGoalReachedDuringTheRunChecksItsListedMission) {
  List(5, 9, 18);
  Record().fishAte = 50;
  Frames(1);
  EXPECT_FALSE(Checked(missions_->Mission1Check));
  EXPECT_TRUE(Checked(missions_->Mission2Check));
  EXPECT_FALSE(Checked(missions_->Mission3Check));
}

TEST_F(RunMissions, TheSameGoalListedTwiceIsCheckedAtItsFirstPlaceOnly) {
  List(9, 5, 9);
  Record().fishAte = 50;
  Frames(1);
  EXPECT_TRUE(Checked(missions_->Mission1Check));
  EXPECT_FALSE(Checked(missions_->Mission3Check));
}

// Mission 29 can be listed but has no rule; a goal done before the run is never checked.
TEST_F(RunMissions, NeitherMissionTwentyNineNorAGoalDoneBeforeTheRunIsChecked) {
  Record().playedonegame = true;
  List(29, 0, 29);
  Record().gamePlayed = 1;
  Record().plasmaGunUnlocked = true;
  RealSeconds(1.0);
  EXPECT_FALSE(Checked(missions_->Mission1Check));
  EXPECT_FALSE(Checked(missions_->Mission2Check));
  EXPECT_FALSE(Checked(missions_->Mission3Check));
}

}  // namespace
