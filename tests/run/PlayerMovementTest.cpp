/*
 * Runs the player fish frame by frame in a band with known limits and checks how it rises, falls,
 * brakes, tilts, sinks, resets and revives, and how the camera follows it. Tests set a height,
 * speed and status with Place, run some frames and compare the result with numbers worked out from
 * the constants below. Presses reach the fish either straight through UpdateInput or through an
 * InputManager, which also looks at the fish's height.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/InputManager.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/render/SpriteRenderer.h"
#include "run/player/PlayerManager.h"
#include "support/CaseNames.h"
#include "support/SceneHarness.h"

namespace {

using game::PlayerManager;
using game::PlayerState;
using game::PlayerStatus;

constexpr double kFrame = 1.0 / 64.0;  // exact in binary, so speeds add up exactly
constexpr float kTop = 3.0f;
constexpr float kBottom = -3.0f;
constexpr float kAcceleration = 8.0f;
constexpr float kEdge = 1.0f;
constexpr float kMaxTilt = 20.0f;

// A player fish in a band from -3 to 3 with an acceleration of 8 and braking zones 1 unit thick.
class PlayerMovement : public testing::Test {
 protected:
  // The fish reports to the progression, through inBottom, whether it is at the bottom, so both
  // exist before the first frame. That frame runs here to give the tests a started fish, and Place
  // then undoes whatever it moved.
  PlayerMovement() : scene_({}, kFrame) {
    plat::GameObject& progression = engine().CreateObject("gprog");
    progression.SetTag("gprog");
    gprog_ = &progression.AddComponent<game::GameplayProgression>();
    plat::GameObject& fish = engine().CreateObject("FishyBoy");
    fish.SetTag("Player");
    fish.transform().position = {-5.0f, 0.0f, 0.0f};
    fish_ = &fish.AddComponent<PlayerManager>();
    // minDepth is the upper limit: depth counts downwards while y grows upwards.
    fish_->minDepth = kTop;
    fish_->maxDepth = kBottom;
    // Named a speed, but it works as the acceleration and as the base of the braking limit.
    fish_->maxVerticalSpeed = kAcceleration;
    fish_->depthEdge = kEdge;
    fish_->maxRotation = kMaxTilt;
    scene_.Frames(1);
    Place(0.0f, 0.0f, PlayerStatus::MovingDown);
  }

  plat::Engine& engine() { return scene_.engine(); }
  float Y() const { return fish_->transform().position.y; }
  // Overwrites height, speed and status directly; tilt and playerState stay as they were.
  void Place(float y, float speed, PlayerStatus status) {
    fish_->transform().position.y = y;
    fish_->speed = speed;
    fish_->playerStatus = status;
  }
  void Frame() { scene_.Frames(1); }
  // Speed gained or lost in one frame at full acceleration: 8 / 64 = 0.125.
  static float Step() { return kAcceleration * static_cast<float>(kFrame); }

  testing_support::SceneHarness scene_;
  game::GameplayProgression* gprog_ = nullptr;
  PlayerManager* fish_ = nullptr;
};

TEST_F(PlayerMovement, HoldingFromMidDepthSpeedsUpThenBrakesBelowTheTopThenSinksBack) {
  Place(-2.0f, 0.0f, PlayerStatus::MovingDown);
  fish_->UpdateInput(true);
  ASSERT_EQ(fish_->playerStatus, PlayerStatus::MovinUp);

  // Outside the braking zones the speed grows by the acceleration every second.
  for (int frame = 0; frame < 32; ++frame) Frame();
  // 32 steps of 0.125. The fish has risen about 1 unit from -2, so it is still well below the
  // braking zone that starts at y 2.
  EXPECT_FLOAT_EQ(fish_->speed, 4.0f);

  int framesBraked = 0;
  while (fish_->playerStatus == PlayerStatus::MovinUp) {
    const float before = Y();
    Frame();
    // The limit follows from the height before the move: 0.5 below the top it is 8 x 0.5 / 1 = 4.
    // The small allowance covers float rounding.
    if (kTop - before < kEdge) {
      ++framesBraked;
      EXPECT_LE(fish_->speed, kAcceleration * (kTop - before) / kEdge + 1e-5f) << "at y " << before;
    }
    ASSERT_LT(framesBraked, 1000) << "the fish never reached the top";
  }
  EXPECT_GT(framesBraked, 0);
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::Sinking);
  EXPECT_GE(Y(), kTop - 0.2f);
  EXPECT_FALSE(gprog_->inBottom);

  // The top limit holds the fish back while it still rises; once it falls, it falls at six tenths
  // of the acceleration.
  while (fish_->speed >= 0.0f) Frame();
  // From here ten frames take off 10 x 0.6 x 0.125 = 0.75.
  const float start = fish_->speed;
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_NEAR(fish_->speed, start - 10 * 0.6f * Step(), 1e-4f);
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::Sinking);
}

// At a distance d from the bottom, inside the braking zone, the speed is at most 8d, so a frame
// covers at most d / 8. The fish closes in by ever smaller steps, which is why it stays above the
// bottom for all 400 frames.
TEST_F(PlayerMovement, FallingIsBrakedAboveTheBottomAndNeverPassesIt) {
  Place(1.0f, 0.0f, PlayerStatus::MovingDown);
  int framesBraked = 0;
  for (int frame = 0; frame < 400; ++frame) {
    const float before = Y();
    Frame();
    if (before - kBottom < kEdge) {
      ++framesBraked;
      EXPECT_LE(-fish_->speed, kAcceleration * (before - kBottom) / kEdge + 1e-5f) << "at y " << before;
    }
    ASSERT_GT(Y(), kBottom);
  }
  EXPECT_GT(framesBraked, 0);
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::MovingDown);
  EXPECT_TRUE(gprog_->inBottom);
}

TEST_F(PlayerMovement, SinkingThatStartsWithinATenthOfTheBottomEndsWithoutAMove) {
  // 0.09 is inside the tenth, so this frame only ends the sinking: height and speed stay as
  // placed.
  Place(kBottom + 0.09f, -0.5f, PlayerStatus::Sinking);
  Frame();
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::MovingDown);
  EXPECT_EQ(fish_->playerState, PlayerState::Enabled);
  EXPECT_FLOAT_EQ(Y(), kBottom + 0.09f);
  EXPECT_FLOAT_EQ(fish_->speed, -0.5f);

  // A little higher it still sinks, braked twice as hard as near the bottom in the controlled fall.
  Place(kBottom + 0.3f, -6.0f, PlayerStatus::Sinking);
  Frame();
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::Sinking);
  // The -6 is held to 2 x 8 x 0.3 = 4.8 downwards; the controlled fall would allow 2.4 here.
  EXPECT_FLOAT_EQ(fish_->speed, 2.0f * kAcceleration * -0.3f);
}

struct InputCase {
  PlayerStatus status;
  bool press;
  PlayerStatus after;
};

std::string StatusName(PlayerStatus status) {
  switch (status) {
    case PlayerStatus::Idle: return "Idle";
    case PlayerStatus::MovinUp: return "MovinUp";
    case PlayerStatus::MovingDown: return "MovingDown";
    case PlayerStatus::Sinking: return "Sinking";
    case PlayerStatus::Crashed: return "Crashed";
    case PlayerStatus::PlayerMaxHeight: return "PlayerMaxHeight";
  }
  return "Unknown";
}

// GoogleTest finds this by name when it prints a case. The test names are built from the printed
// text, so two rows must not print alike.
void PrintTo(const InputCase& c, std::ostream* out) {
  *out << StatusName(c.status) << (c.press ? " pressed" : " released") << " becomes " << StatusName(c.after);
}

class PlayerInputTable : public PlayerMovement, public testing::WithParamInterface<InputCase> {};

TEST_P(PlayerInputTable, PressAndReleaseChangeTheStatusAsTheTableSays) {
  const InputCase& c = GetParam();
  fish_->playerStatus = c.status;
  fish_->UpdateInput(c.press);
  EXPECT_EQ(fish_->playerStatus, c.after);
}

// A press toggles: it lifts an idle or falling fish and turns a rising one down, just as a release
// does. From Sinking either one leads only to MovingDown. The press in Crashed and the release in
// PlayerMaxHeight change nothing.
INSTANTIATE_TEST_SUITE_P(
    AllStatuses, PlayerInputTable,
    testing::Values(InputCase{PlayerStatus::Idle, true, PlayerStatus::MovinUp},
                    InputCase{PlayerStatus::Idle, false, PlayerStatus::Idle},
                    InputCase{PlayerStatus::MovinUp, true, PlayerStatus::MovingDown},
                    InputCase{PlayerStatus::MovinUp, false, PlayerStatus::MovingDown},
                    InputCase{PlayerStatus::MovingDown, true, PlayerStatus::MovinUp},
                    InputCase{PlayerStatus::MovingDown, false, PlayerStatus::MovingDown},
                    InputCase{PlayerStatus::Sinking, true, PlayerStatus::MovingDown},
                    InputCase{PlayerStatus::Sinking, false, PlayerStatus::MovingDown},
                    InputCase{PlayerStatus::Crashed, true, PlayerStatus::Crashed},
                    InputCase{PlayerStatus::PlayerMaxHeight, false, PlayerStatus::PlayerMaxHeight}),
    testing_support::ByPrintedValue);

TEST_F(PlayerMovement, APressWhileSinkingOnlyEndsTheSinkingAndTheNextPressRises) {
  Place(0.0f, 0.0f, PlayerStatus::Sinking);
  plat::GameObject& area = engine().CreateObject("input");
  auto& input = area.AddComponent<game::InputManager>();
  Frame();
  input.Pressed();
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::MovingDown);
  // Releasing keeps MovingDown, so the second press starts from a controlled fall and can lift the
  // fish.
  input.Released();
  input.Pressed();
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::MovinUp);
}

// 2.5 itself is refused and 2.49 accepted. No frame runs between Place and Pressed, so the height
// is read at the moment of the press.
TEST_F(PlayerMovement, APressWithTheFishAt2Point5OrHigherIsIgnored) {
  auto& input = engine().CreateObject("input").AddComponent<game::InputManager>();
  engine().SetTimeScale(0.0f);  // hold the fish where it is placed
  Frame();
  Place(2.5f, 0.0f, PlayerStatus::MovingDown);
  input.Pressed();
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::MovingDown);
  Place(2.49f, 0.0f, PlayerStatus::MovingDown);
  input.Pressed();
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::MovinUp);
}

class PlayerTilt : public PlayerMovement, public testing::WithParamInterface<float> {};

TEST_P(PlayerTilt, TheTiltIsMaxRotationTimesSpeedOverTheAcceleration) {
  // For a share of 0.5 the fish starts at 4.125, the frame takes off 0.125, and 4 / 8 of 20 gives
  // a tilt of 10. A share of 2 gives 40: maxRotation is the tilt at a speed equal to the
  // acceleration, not a cap.
  const float speedShare = GetParam();
  // Falling at mid-depth, the step takes one acceleration step off the speed before the tilt.
  Place(0.0f, speedShare * kAcceleration + Step(), PlayerStatus::MovingDown);
  Frame();
  EXPECT_FLOAT_EQ(fish_->speed, speedShare * kAcceleration);
  EXPECT_NEAR(fish_->transform().rotation, speedShare * kMaxTilt, 1e-4f);
  EXPECT_NEAR(fish_->newRotation.z, speedShare * kMaxTilt, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlayerTilt, testing::Values(1.0f, 2.0f, 0.5f, -1.0f, 0.0f),
                         [](const testing::TestParamInfo<float>& share) {
                           // GoogleTest names allow only letters, digits and underscores, so
                           // CaseName has to replace the blanks, the point in 0.5 and the minus,
                           // and still keep 1 and -1 apart.
                           return testing_support::CaseName("speed share " + testing::PrintToString(share.param));
                         });

TEST_F(PlayerMovement, WithTheTimeScaleAtZeroTheFishNeitherMovesNorTiltsButTheDepthCheckRuns) {
  Place(2.9f, 3.0f, PlayerStatus::MovinUp);
  fish_->transform().rotation = 5.0f;
  engine().SetTimeScale(0.0f);
  Frame();
  EXPECT_FLOAT_EQ(Y(), 2.9f);
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::Sinking);
  EXPECT_FALSE(gprog_->inBottom);
  // Read after the first frame, not compared with the 5 set above: what is pinned is that the tilt
  // stays put from here on.
  const float tilt = fish_->transform().rotation;
  for (int frame = 0; frame < 20; ++frame) Frame();
  EXPECT_FLOAT_EQ(Y(), 2.9f);
  EXPECT_FLOAT_EQ(fish_->transform().rotation, tilt);
}

TEST_F(PlayerMovement, TheCameraKeepsItsXAndWithFullSmoothingSitsOnItsTargetAfterEachFixedStep) {
  plat::GameObject& camera = engine().CreateObject("MainCamera");
  camera.transform().position = {0.0f, 7.0f, -10.0f};
  fish_->mainCamera = &camera;
  fish_->offsetCamera = {0.0f, 1.0f, -10.0f};
  fish_->smoothSpeedCamera = 1.0f;
  scene_.SetFrameSeconds(0.02);  // one fixed step per frame, before the fish's frame step
  Place(2.0f, 0.0f, PlayerStatus::MovingDown);
  for (int step = 0; step < 60; ++step) {
    // The fixed step sees the fish before it moves in this frame, so the camera aims at this
    // height plus the offset of 1.
    const float fishBeforeStep = Y();
    Frame();
    EXPECT_FLOAT_EQ(camera.transform().position.y, fishBeforeStep + 1.0f);
    // The fish is at x -5, so a camera that followed it sideways would not stay at 0.
    EXPECT_FLOAT_EQ(camera.transform().position.x, 0.0f);
    EXPECT_FLOAT_EQ(camera.transform().position.z, -10.0f);
  }
  EXPECT_LT(Y(), 0.0f);  // the fish did move

  // A smaller share covers that share of the remaining way in each step.
  fish_->smoothSpeedCamera = 0.25f;
  const float fish = Y();
  const float from = camera.transform().position.y;
  engine().SetTimeScale(1.0f);
  Place(fish, 0.0f, PlayerStatus::Idle);
  Frame();
  EXPECT_FLOAT_EQ(camera.transform().position.y, from + 0.25f * (fish + 1.0f - from));
}

TEST_F(PlayerMovement, ResetPutsTheFishBackWhereItStartedStillAndSwitchedOff) {
  auto& bubbles = fish_->gameObject().AddComponent<plat::ParticleEffect>();
  fish_->bubbles = &bubbles;
  auto& look = fish_->gameObject().AddComponent<plat::SpriteRenderer>();
  fish_->subRenderer = &look;
  fish_->subTextures = {"art/fish/fishyboy_body", "art/fish/fango_body"};
  bubbles.Play();
  Frame();
  // Height, status and tilt are moved away first, so that anything Reset leaves as it was shows up
  // below.
  Place(2.0f, 4.0f, PlayerStatus::MovinUp);
  fish_->transform().rotation = 12.0f;
  fish_->Reset();
  EXPECT_EQ(fish_->transform().position, (plat::Vec3{-5.0f, 0.0f, 0.0f}));
  EXPECT_EQ(fish_->transform().rotation, 0.0f);
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::Idle);
  EXPECT_EQ(fish_->playerState, PlayerState::Disabled);
  EXPECT_EQ(fish_->playerVulnerability, game::PlayerVulnerability::Disabled);
  EXPECT_FALSE(bubbles.IsPlaying());
  EXPECT_EQ(bubbles.ParticleCount(), 0u);
  EXPECT_EQ(look.picture, "art/fish/fango_body");
  // Switched off, it neither moves nor checks its depth.
  fish_->transform().position.y = 2.9f;
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::Idle);
  EXPECT_FLOAT_EQ(Y(), 2.9f);
}

// Half a second is 32 frames. The first 16 count, the 64 switched off do not, 14 more make 30 and
// are too few, and the last 4 make 34. Two frames of room on either side keep rounding from
// deciding the result.
TEST_F(PlayerMovement, VulnerabilityReturnsAfterItsTimeCountedOnlyWhileTheFishIsSwitchedOn) {
  fish_->playerVulnerability = game::PlayerVulnerability::Disabled;
  fish_->EnableVulnerability(0.5f);
  for (int frame = 0; frame < 16; ++frame) Frame();  // a quarter of a second
  fish_->playerState = PlayerState::Disabled;
  for (int frame = 0; frame < 64; ++frame) Frame();
  EXPECT_EQ(fish_->playerVulnerability, game::PlayerVulnerability::Disabled);
  fish_->playerState = PlayerState::Enabled;
  for (int frame = 0; frame < 14; ++frame) Frame();
  EXPECT_EQ(fish_->playerVulnerability, game::PlayerVulnerability::Disabled);
  for (int frame = 0; frame < 4; ++frame) Frame();
  EXPECT_EQ(fish_->playerVulnerability, game::PlayerVulnerability::Enabled);
}

TEST_F(PlayerMovement, ARevivedFishRisesByItsHeightAboveTheBottomThenSwimsOnAndMayUsePowerUps) {
  Place(-1.0f, 0.0f, PlayerStatus::MovingDown);
  fish_->playerState = PlayerState::Disabled;
  fish_->powerupUsage = game::PowerupUsage::Disabled;
  fish_->ReviveProcess();
  for (int frame = 0; frame < 33; ++frame) Frame();  // just past half a second
  EXPECT_NEAR(Y(), -1.0f + 2.0f, 1e-4f);
  EXPECT_EQ(fish_->playerStatus, PlayerStatus::Idle);
  EXPECT_EQ(fish_->playerState, PlayerState::Enabled);
  EXPECT_EQ(fish_->playerVulnerability, game::PlayerVulnerability::Enabled);
  EXPECT_EQ(fish_->powerupUsage, game::PowerupUsage::Disabled);
  for (int frame = 0; frame < 32; ++frame) Frame();
  EXPECT_EQ(fish_->powerupUsage, game::PowerupUsage::Enabled);
}

}  // namespace
