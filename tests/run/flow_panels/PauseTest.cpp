/*
 * Checks what stopping and resuming do to a run: the time scale, the keeper, the blur, the saved
 * distance, the back key, and the delayed re-arm of the health bar. Pause and Resume work with the
 * panel, while StopTheGame and ResumeTheGame are also called alone to stop and restart time
 * without it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "run/flow_panels/FlowFixture.h"

namespace {

using flow_test::FlowFixture;

class Pausing : public FlowFixture {
 protected:
  Pausing() { BuildRun(); }
};

TEST_F(Pausing, PauseStopsTheRunBehindTheBlurredPanelAndResumeUndoesIt) {
  // An arbitrary distance set by hand, so finding 37 in the file shows that pausing itself saved
  // it.
  gprog_->meterAmount = 37;
  pause_->Pause();
  EXPECT_TRUE(Shown(pause_->PausePanel));
  EXPECT_TRUE(gprog_->isPause);
  EXPECT_EQ(FileRecord()->arthurLake_distance, 37);
  EXPECT_EQ(blur_->iterations, 3);
  EXPECT_EQ(blur_->downsample, 1);
  EXPECT_FALSE(keeper_->call);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  // Exact equality is intended: at scale 0 two real seconds must add nothing at all to game time.
  const double gameTime = engine().time().gameTime;
  RealSeconds(2.0);
  EXPECT_EQ(engine().time().gameTime, gameTime);

  pause_->Resume();
  EXPECT_FALSE(Shown(pause_->PausePanel));
  EXPECT_FALSE(gprog_->isPause);
  EXPECT_EQ(blur_->iterations, 0);
  EXPECT_EQ(blur_->downsample, 0);
  EXPECT_TRUE(keeper_->call);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// Each pause draws its own one-in-two chance of an interstitial: one draw of the random source.
TEST_F(Pausing, EveryPauseDrawsAFreshInterstitialChance) {
  for (int pauses = 1; pauses <= 3; ++pauses) {
    // A copy of the random source makes the one expected draw by itself. If Pause drew zero times
    // or twice, the two sources would be out of step and their next values would almost surely
    // differ. The comparison also draws from the engine's source, so each round takes a new copy.
    plat::Random expected = engine().random();
    expected.Range(1, 3);
    pause_->Pause();
    EXPECT_EQ(engine().random().Range(0, 1 << 30), expected.Range(0, 1 << 30)) << "pause " << pauses;
    pause_->Resume();
  }
}

TEST_F(Pausing, TheBackKeyResumesOnlyWhileThePausePanelIsShown) {
  // Down and up get a frame each, so the second call counts as a new press.
  const auto pressBack = [this] {
    engine().input().Push({plat::InputEvent::Type::KeyDown, {}, plat::Key::Back});
    Frames(1);
    engine().input().Push({plat::InputEvent::Type::KeyUp, {}, plat::Key::Back});
    Frames(1);
  };
  // Time is stopped here but no panel is up, so the key must leave the scale at 0.
  pause_->StopTheGame();
  pressBack();
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  pause_->Pause();
  pressBack();
  EXPECT_FALSE(Shown(pause_->PausePanel));
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// The re-arm waits on real time, so it comes while the game is stopped again.
TEST_F(Pausing, ResumeTheGameReArmsTheHealthBarTwoRealSecondsLater) {
  health_->ranOutHealthCalled = true;
  pause_->ResumeTheGame();
  pause_->StopTheGame();
  // The two waits bracket the two-second mark: still unarmed at 1.9 s, armed again by 2.1 s.
  RealSeconds(1.9);
  EXPECT_TRUE(health_->ranOutHealthCalled);
  RealSeconds(0.2);
  EXPECT_FALSE(health_->ranOutHealthCalled);
  // The re-arm leaves a panel choice of 1 (free) or 2 (buy); it is random, so either passes.
  EXPECT_TRUE(health_->RandomizeHealth == 1 || health_->RandomizeHealth == 2);
}

// The run's three missions are listed on the pause panel.
TEST_F(Pausing, ThePausePanelListsTheRunsThreeMissions) {
  EXPECT_FALSE(missions_->Mission1PauseText->text.empty());
  EXPECT_FALSE(missions_->Mission2PauseText->text.empty());
  EXPECT_FALSE(missions_->Mission3PauseText->text.empty());
  // RandomMission1 is an index into missionTexts, so the panel must show exactly the text of the
  // mission drawn.
  EXPECT_EQ(missions_->Mission1PauseText->text, missions_->missionTexts[static_cast<std::size_t>(missions_->RandomMission1)]);
}

}  // namespace
