/*
 * Runs particle effects inside a small scene and counts their live particles after a known number
 * of frames. The harness steps 0.05 s a frame, so a burst of 10, a rate of 20 a second and a
 * lifetime of 0.5 s give counts that can be worked out by hand. The last test also draws into a
 * recording canvas, to compare where world-space and local particles land after their objects
 * move.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/render/Renderer.h"
#include "present/render/RecordingCanvas.h"
#include "support/SceneHarness.h"

namespace {

class ParticleEffectTest : public ::testing::Test {
 protected:
  plat::ParticleEffect& AddEffect(bool playOnCreate = true) {
    // Fields are set in the object's build, before its creation hook plays the effect.
    auto& object = harness_.engine().Instantiate(
        {"effect", "", [playOnCreate](plat::GameObject& made) {
           auto& effect = made.AddComponent<plat::ParticleEffect>();
           effect.burst = 10;
           effect.rate = 20.0f;
           effect.lifetime = 0.5f;
           effect.playOnCreate = playOnCreate;
         }},
        {});
    return *object.GetComponent<plat::ParticleEffect>();
  }

  testing_support::SceneHarness harness_{{}, 0.05};
};

TEST_F(ParticleEffectTest, PlayThrowsOutTheBurstThenEmitsAtItsRate) {
  auto& effect = AddEffect();
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_EQ(effect.ParticleCount(), 10u);
  harness_.Frames(8);  // 0.4 s: none has lived out its 0.5 s, 8 more were made
  EXPECT_EQ(effect.ParticleCount(), 18u);
  harness_.Frames(12);  // 1 s: the burst is gone, the rate keeps about 10 alive
  EXPECT_NEAR(static_cast<double>(effect.ParticleCount()), 10.0, 1.0);
}

TEST_F(ParticleEffectTest, StopEndsEmittingAndTheParticlesLiveOut) {
  auto& effect = AddEffect();
  // Four frames add 4 particles to the burst, so 14 are out at the stop. Two frames later the
  // oldest are 0.3 s old, and the 10 frames after that outlast the youngest.
  harness_.Frames(4);
  effect.Stop();
  EXPECT_FALSE(effect.IsPlaying());
  const auto out = effect.ParticleCount();
  harness_.Frames(2);
  EXPECT_GT(effect.ParticleCount(), 0u);
  EXPECT_LE(effect.ParticleCount(), out);
  harness_.Frames(10);
  EXPECT_EQ(effect.ParticleCount(), 0u);
}

TEST_F(ParticleEffectTest, ClearRemovesEveryParticleAtOnceAndPlayStartsAgain) {
  auto& effect = AddEffect();
  harness_.Frames(3);
  effect.Stop();
  effect.Clear();
  EXPECT_EQ(effect.ParticleCount(), 0u);
  effect.Play();
  EXPECT_EQ(effect.ParticleCount(), 10u);
  harness_.Frames(1);
  EXPECT_EQ(effect.ParticleCount(), 11u);
}

TEST_F(ParticleEffectTest, WaitsToBePlayedWhenAskedToAndKeepsToItsLimits) {
  auto& effect = AddEffect(false);
  harness_.Frames(10);
  EXPECT_EQ(effect.ParticleCount(), 0u);
  effect.maxParticles = 12;
  effect.duration = 0.5f;
  effect.Play();
  // Five frames at this rate would bring the burst of 10 to 15; the cap holds it at 12.
  harness_.Frames(5);
  EXPECT_EQ(effect.ParticleCount(), 12u);
  harness_.Frames(6);  // past the duration: emitting has ended by itself
  EXPECT_FALSE(effect.IsPlaying());
  harness_.Frames(10);
  EXPECT_EQ(effect.ParticleCount(), 0u);
}

TEST_F(ParticleEffectTest, LocalParticlesMoveWithTheirObjectWorldOnesStayBehind) {
  auto canvas = std::make_unique<render_test::RecordingCanvas>();
  auto& recording = *canvas;
  harness_.engine().System<plat::Renderer>().SetCanvas(std::move(canvas));
  harness_.engine().CreateObject("camera").AddComponent<plat::Camera>();
  auto& world = AddEffect();
  auto& local = AddEffect();
  local.worldSpace = false;
  for (auto* effect : {&world, &local}) {
    effect->picture = "dot";
    effect->speed = 0.0f;
    effect->rate = 0.0f;
    effect->burst = 1;
    // Creation already played a burst with the old fields, so it is cleared and played again to
    // make one particle with these settings.
    effect->Clear();
    effect->Play();
  }
  // The objects move after their particles are made: the world one stays at the origin, drawn at
  // 640, the middle of the 1280-pixel output, and the local one follows by 2 units of 72 pixels,
  // to 784.
  world.gameObject().transform().position = {2.0f, 0.0f, 0.0f};
  local.gameObject().transform().position = {2.0f, 0.0f, 0.0f};
  harness_.Frames(1);
  ASSERT_EQ(recording.images.size(), 2u);
  EXPECT_NEAR(recording.images[0].dest.Centre().x, 640.0f, 1e-3f);
  EXPECT_NEAR(recording.images[1].dest.Centre().x, 640.0f + 2.0f * 72.0f, 1e-3f);
}

}  // namespace
