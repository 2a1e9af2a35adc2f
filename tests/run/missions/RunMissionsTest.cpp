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
    for (const plat::ObjectRef& icon : {missions_->mission1ImgObj, missions_->mission3ImgObj}) {
      icon->SetActive(true);  // as built: the run's own draw may have hidden them
    }
    missions_->initializeGameplayMission();
  }
  bool Checked(const plat::Ref<plat::Image>& check) const { return check->picture == missions_->checkGreen; }
};

TEST_F(RunMissions, TheListShowsTextsAndIconsAndHidesMissingIcons) {
  List(14, 0, 28);
  EXPECT_EQ(missions_->Mission1PauseText->text, "beat 25 enemies");
  EXPECT_EQ(missions_->Mission2PauseText->text, "played one game");
  EXPECT_EQ(missions_->Mission3PauseText->text, "purchased mang-o shooter");
  EXPECT_FALSE(missions_->mission1ImgObj->ActiveSelf());
  EXPECT_TRUE(missions_->mission3ImgObj->ActiveSelf());
  EXPECT_EQ(missions_->Mission3Img->picture, missions_->mangoshooterSprite);
}

// The first and third rows show their missions' icons; the second row has none, whatever its
// mission, on the pause panel the run builds.
TEST_F(RunMissions, TheFirstAndThirdRowsShowIconsTheSecondOnlyItsText) {
  List(5, 9, 41);
  EXPECT_TRUE(missions_->mission1ImgObj->ActiveSelf());
  EXPECT_EQ(missions_->Mission1Img->picture, missions_->rocketSprite);
  EXPECT_EQ(missions_->Mission2PauseText->text, "eat 50 fishes");
  EXPECT_TRUE(missions_->mission3ImgObj->ActiveSelf());
  EXPECT_EQ(missions_->Mission3Img->picture, missions_->redgunSprite);
  const plat::GameObject* secondRow = missions_->Mission2PauseText->gameObject().Parent();
  ASSERT_NE(secondRow, nullptr);
  EXPECT_EQ(secondRow->FindChild("icon"), nullptr);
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
