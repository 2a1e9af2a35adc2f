/*
 * Puts the health bar through hits, heals and revives and reads back its amount, text, fill,
 * warning overlay and log lines. A change of health is not immediate: it starts a count that moves
 * HealthbarAmount over several frames, so tests wait with AfterHealthCount before they read the
 * end value. SetHealth skips the count and only prepares a starting point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "run/RunFixture.h"

namespace {

class HealthbarTest : public run_test::RunFixture {
 protected:
  HealthbarTest() { BuildRun(); }

  // Sets the health as if a count had ended there.
  void SetHealth(int health) {
    health_->HealthbarAmount = health;
    scene_.Frames(1);
  }
  // Matches whole lines only, so a longer line that contains the text is not counted.
  long Lines(const char* line) const { return std::ranges::count(log_.Lines(), std::string(line)); }
};

TEST_F(HealthbarTest, AHitOf7At5CountsToMinus2AndOpensTheRanOutMomentOnce) {
  SetHealth(5);
  // Drops the lines logged so far, so that the counts below belong to this hit.
  log_.Clear();
  health_->ReduceHealth(7.0f);
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, -2);
  EXPECT_EQ(healthText_->text, "0%") << "the health below 0 is kept, but never shown";
  scene_.Frames(100);
  EXPECT_EQ(Lines("ranOutActive"), 1);
  EXPECT_TRUE(health_->ranOutHealthCalled);
  // Logged again frame after frame while the health is gone, in step with "less than", whereas
  // "ranOutActive" above comes a single time.
  EXPECT_GT(Lines("ranouthealth"), 100);
  EXPECT_EQ(Lines("less than"), Lines("ranouthealth"));

  // Nothing more comes off once the health is gone.
  health_->ReduceHealth(10.0f);
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, -2);
}

// The text never reads below 0%, in no frame of the count, and a revive still adds to the health
// below 0: 50 on -2 gives 48.
TEST_F(HealthbarTest, TheTextStaysAt0PercentBelowZeroAndAReviveCountsFromTheHealthKept) {
  SetHealth(3);
  health_->ReduceHealth(11.0f);
  // Looks at the text after every frame, since a minus sign in the middle of the count would be
  // gone from a check at its end.
  for (int frame = 0; frame < 60; ++frame) {
    scene_.Frames(1);
    ASSERT_NE(healthText_->text.front(), '-') << healthText_->text;
  }
  EXPECT_EQ(health_->HealthbarAmount, -8);
  EXPECT_EQ(healthText_->text, "0%");
  // -8 + 50 gives 42; counting from the shown 0 would give 50.
  health_->AddHealth(50);
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 42);
  EXPECT_EQ(healthText_->text, "42%");
}

TEST_F(HealthbarTest, WithTheRunOverNoHealthIsEverReportedRunOut) {
  gprog_->GameOver = true;
  SetHealth(1);
  log_.Clear();
  health_->ReduceHealth(5.0f);
  AfterHealthCount();
  scene_.Frames(10);
  EXPECT_EQ(Lines("less than"), 0);
  EXPECT_EQ(Lines("ranOutActive"), 0);
  EXPECT_FALSE(health_->ranOutHealthCalled);
}

TEST_F(HealthbarTest, ASecondHitAfterTheFirstCountEndsFromWhereItStopped) {
  SetHealth(50);
  health_->ReduceHealth(5.0f);
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 45);
  health_->ReduceHealth(5.0f);
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 40);
}

TEST_F(HealthbarTest, AHitDuringACountStartsFromTheShownValue) {
  SetHealth(50);
  health_->ReduceHealth(20.0f);
  // Halfway from 50 to 30, so the amount lies strictly between them. The second hit drops the rest
  // of the first: if 40 is shown, the count ends at 35, not at 25.
  GameSeconds(static_cast<double>(health_->CountDuration) / 2);
  const int shown = health_->HealthbarAmount;
  EXPECT_GT(shown, 30);
  EXPECT_LT(shown, 50);
  health_->ReduceHealth(5.0f);
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, shown - 5);
}

TEST_F(HealthbarTest, AddingAtFullHealthDoesNothingAndMaxHealthCountsToExactly100) {
  health_->AddHealth(25);
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 100);
  SetHealth(60);
  health_->MaxHealth();
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 100);
  SetHealth(90);
  health_->AddHealth(25);  // the callers keep it within 100; the bar does not
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 115);
}

TEST_F(HealthbarTest, FallingFrom25To15WarnsAndRecoveringHidesTheOverlayOneRealSecondLaterEvenWhilePaused) {
  SetHealth(25);
  EXPECT_FALSE(redBlood_->ActiveSelf());
  health_->ReduceHealth(10.0f);
  AfterHealthCount();
  EXPECT_EQ(health_->HealthbarAmount, 15);
  EXPECT_TRUE(health_->CalledOnce);
  EXPECT_TRUE(redBlood_->ActiveSelf());
  EXPECT_EQ(StateOf(health_->gameObject()), "healthbarAlmostDie");

  // Heads for 30 and is stepped frame by frame, because the overlay's exit starts as the count
  // passes 20 and waiting for its end would miss that moment.
  health_->AddHealth(15);
  while (health_->HealthbarAmount <= 20) scene_.Frames(1);
  scene_.Frames(1);  // the frame that sees the health above 20 starts the exit
  EXPECT_EQ(StateOf(*redBlood_), "redbloodanim_out");
  EXPECT_EQ(StateOf(health_->gameObject()), "healthbarIdle");
  // With game time stopped, only a wait in real time can still hide the overlay. It is checked two
  // frames short of the second and again once those two have passed.
  engine().SetTimeScale(0.0f);
  scene_.RealSeconds(1.0 - 2 * kFrame);
  EXPECT_TRUE(redBlood_->ActiveSelf());
  scene_.RealSeconds(2 * kFrame);
  EXPECT_FALSE(redBlood_->ActiveSelf());
  EXPECT_FALSE(health_->CalledOnce);
}

TEST_F(HealthbarTest, At50TheBarIsHalfFullAndReads50Percent) {
  SetHealth(60);
  health_->ReduceHealth(10.0f);
  AfterHealthCount();
  scene_.Frames(1);
  EXPECT_FLOAT_EQ(healthFill_->fillShare, 0.5f);
  EXPECT_EQ(healthText_->text, "50%");
}

}  // namespace
