/*
 * Checks the camera side of rendering: the mapping between world and screen in CameraView, where
 * the Renderer puts a sprite, which Camera it picks, and how CameraShake moves the view.
 * Camera::View combines the object's position with the shake offset into a CameraView. The fixture
 * gives each test its own engine; tests ask the Renderer or the shake directly and step frames
 * where time, drawing or destruction is involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/CameraView.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SpriteRenderer.h"
#include "present/render/RecordingCanvas.h"
#include "support/SceneHarness.h"

namespace {

using plat::Vec2;

struct ShapeCase {
  // The title becomes part of the test name, so it may hold only letters, digits and underscores,
  // as GoogleTest demands.
  std::string title;
  Vec2 output;
  float halfWidth;  // world units from the middle to the side edges
};

class CameraShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// The view is 10 units tall on every screen shape; the width follows the shape, never stretched.
TEST_P(CameraShapeTest, ShowsTenUnitsOfHeightAndTheShapesWidth) {
  const auto& shape = GetParam();
  plat::CameraView view;
  view.centre = {3.0f, -2.0f};
  view.output = shape.output;
  EXPECT_NEAR(view.HalfWidth(), shape.halfWidth, 1e-4f);

  // Checks the mapping both ways, so ScreenToWorld has to undo WorldToScreen.
  const auto expectAt = [&view](Vec2 world, Vec2 screen) {
    const Vec2 mapped = view.WorldToScreen(world);
    EXPECT_NEAR(mapped.x, screen.x, 1e-3f);
    EXPECT_NEAR(mapped.y, screen.y, 1e-3f);
    const Vec2 back = view.ScreenToWorld(screen);
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
  };
  const Vec2 size = shape.output;
  expectAt({3.0f, -2.0f}, {size.x / 2, size.y / 2});
  // The view reaches 5 units up from y = -2, so world y = 3 is the top of the screen: y grows
  // upwards in the world and downwards on the screen.
  expectAt({3.0f - shape.halfWidth, 3.0f}, {0.0f, 0.0f});
  expectAt({3.0f + shape.halfWidth, -7.0f}, {size.x, size.y});
  // A unit is as many pixels across as it is up.
  const Vec2 oneRight = view.WorldToScreen({4.0f, -2.0f});
  const Vec2 oneUp = view.WorldToScreen({3.0f, -1.0f});
  EXPECT_NEAR(oneRight.x - size.x / 2, size.y / 2 - oneUp.y, 1e-3f);
}

// Half the width is half the height, 5, times the aspect ratio: 16:9 gives about 8.89 units, 4:3
// about 6.67 and 21:9 about 11.67.
INSTANTIATE_TEST_SUITE_P(Shapes, CameraShapeTest,
                         ::testing::Values(ShapeCase{"Wide16by9", {1280.0f, 720.0f}, 5.0f * 16.0f / 9.0f},
                                           ShapeCase{"Old4by3", {960.0f, 720.0f}, 5.0f * 4.0f / 3.0f},
                                           ShapeCase{"Ultrawide21by9", {2520.0f, 1080.0f}, 5.0f * 21.0f / 9.0f}),
                         [](const auto& shown) { return shown.param.title; });

class CameraTest : public ::testing::Test {
 protected:
  plat::Engine& engine() { return harness_.engine(); }
  plat::Renderer& renderer() { return engine().System<plat::Renderer>(); }

  plat::Camera& AddCamera(const std::string& name, int depth = 0) {
    auto& camera = engine().CreateObject(name).AddComponent<plat::Camera>();
    // The depth is set after the component was added, so the renderer has to go by the current
    // value and not by one read at creation.
    camera.depth = depth;
    return camera;
  }

  testing_support::SceneHarness harness_;
};

TEST_F(CameraTest, PlacesASpriteThroughTheCameraWithItsPivotAndScale) {
  auto canvas = std::make_unique<render_test::RecordingCanvas>();
  // The reference is taken before the canvas moves into the renderer, which owns it from then on.
  auto& recording = *canvas;
  renderer().SetCanvas(std::move(canvas));
  AddCamera("camera").gameObject().transform().position = {1.0f, 0.0f, -10.0f};
  auto& object = engine().CreateObject("fish");
  object.transform().position = {2.0f, 1.0f, 0.0f};
  auto& sprite = object.AddComponent<plat::SpriteRenderer>();
  sprite.picture = "fish";  // 100x100 pixels: one unit, 72 pixels at 720 lines

  harness_.Frames(1);
  ASSERT_EQ(recording.images.size(), 1u);
  const plat::Rect centred = recording.images[0].dest;
  // The fish is one unit right of and above the camera, so its centre is at 640 + 72 and 360 - 72.
  // Taking off half its 72 pixels, 36, leads to the top left corner.
  EXPECT_FLOAT_EQ(centred.x, 640.0f + 72.0f - 36.0f);
  EXPECT_FLOAT_EQ(centred.y, 360.0f - 72.0f - 36.0f);
  EXPECT_FLOAT_EQ(centred.w, 72.0f);

  sprite.pivot = {0.0f, 0.0f};  // bottom left on the object's position
  object.transform().scale = {-2.0f, 2.0f};
  harness_.Frames(1);
  // Recorded images pile up across frames, so index 1 belongs to the second frame. The pivot is at
  // (712, 288) and the picture is 144 pixels each way; the negative x scale makes it extend left
  // of the pivot, while the width stays positive and flipX carries the mirroring.
  const plat::ImageDraw& turned = recording.images[1];
  EXPECT_FLOAT_EQ(turned.dest.x, 712.0f - 144.0f) << "mirrored about its pivot";
  EXPECT_FLOAT_EQ(turned.dest.y, 288.0f - 144.0f);
  EXPECT_FLOAT_EQ(turned.dest.w, 144.0f);
  EXPECT_TRUE(turned.flipX) << "a negative scale mirrors the picture";
}

TEST_F(CameraTest, ASecondCameraTakesOverAndHandsBack) {
  auto& main = AddCamera("main");
  auto& second = AddCamera("second");
  second.SetEnabled(false);
  // The second camera was made last but is off, so it does not count. Switching takes effect
  // without a frame in between, and with no camera on the answer is null.
  EXPECT_EQ(renderer().ActiveCamera(), &main);

  main.SetEnabled(false);
  second.SetEnabled(true);
  EXPECT_EQ(renderer().ActiveCamera(), &second);

  main.SetEnabled(true);
  second.SetEnabled(false);
  EXPECT_EQ(renderer().ActiveCamera(), &main);

  main.SetEnabled(false);
  EXPECT_EQ(renderer().ActiveCamera(), nullptr);
}

TEST_F(CameraTest, OfTheCamerasThatAreOnTheDeepestDrawsAndTheLastMadeAmongEquals) {
  auto& deep = AddCamera("deep", 5);
  auto& shallow = AddCamera("shallow", 1);
  // Depth counts before age: the shallow camera was made later but has 1 against 5.
  EXPECT_EQ(renderer().ActiveCamera(), &deep);

  deep.gameObject().SetActive(false);
  EXPECT_EQ(renderer().ActiveCamera(), &shallow);

  auto& equal = AddCamera("equal", 1);
  EXPECT_EQ(renderer().ActiveCamera(), &equal);

  engine().Destroy(equal.gameObject());
  harness_.Frames(1);
  EXPECT_EQ(renderer().ActiveCamera(), &shallow);
}

TEST_F(CameraTest, ShakesAddUpFadeAndEndWithoutMovingTheCamera) {
  auto& camera = AddCamera("main");
  camera.gameObject().transform().position = {0.0f, 2.0f, -10.0f};
  auto& shake = camera.gameObject().AddComponent<plat::CameraShake>();
  harness_.SetFrameSeconds(0.1);

  shake.Shake(1.0f, 2.0f);
  harness_.Frames(10);  // 1 s: half of the first shake is left
  EXPECT_NEAR(shake.Strength(), 0.5f, 1e-3f);
  shake.Shake(1.0f, 2.0f);
  // The strengths add: 0.5 left of the first shake and a full 1.0 make 1.5.
  EXPECT_NEAR(shake.Strength(), 1.5f, 1e-3f);

  float largest = 0.0f;
  for (int i = 0; i < 5; ++i) {
    harness_.Frames(1);
    largest = std::max(largest, shake.Offset().Length());
    // 1.4143 is just above the square root of 2, so the bound allows an offset of the full
    // strength on both axes at once.
    EXPECT_LE(shake.Offset().Length(), shake.Strength() * 1.4143f);
  }
  EXPECT_GT(largest, 0.05f);
  // The offset is added in View while the transform stays as it was set, so code that reads or
  // moves the camera object does not pick up the shake.
  const Vec2 centre = camera.View({1280.0f, 720.0f}).centre;
  EXPECT_FLOAT_EQ(centre.x, shake.Offset().x);
  EXPECT_FLOAT_EQ(centre.y, 2.0f + shake.Offset().y);
  EXPECT_EQ(camera.gameObject().transform().position, (plat::Vec3{0.0f, 2.0f, -10.0f}));

  harness_.Frames(5);  // 2 s: the first has ended, half of the second is left
  EXPECT_NEAR(shake.Strength(), 0.5f, 1e-3f);
  EXPECT_TRUE(shake.Shaking());

  // The second shake had 1 s left; the eleventh frame leaves room for rounding. The offset must
  // then be exactly zero, or the view would stay displaced.
  harness_.Frames(11);
  EXPECT_FALSE(shake.Shaking());
  EXPECT_EQ(shake.Offset(), Vec2{});
  EXPECT_EQ(camera.View({1280.0f, 720.0f}).centre, (Vec2{0.0f, 2.0f}));
}

TEST_F(CameraTest, AShakeWaitsWhileGameTimeStands) {
  auto& shake = AddCamera("main").gameObject().AddComponent<plat::CameraShake>();
  // Asked for before the time scale drops to 0, this shake is kept and merely waits at full
  // strength.
  shake.Shake(1.0f, 1.0f);
  engine().SetTimeScale(0.0f);
  harness_.Frames(120);
  EXPECT_FLOAT_EQ(shake.Strength(), 1.0f);
  engine().SetTimeScale(1.0f);
  harness_.RealSeconds(1.05);
  EXPECT_FALSE(shake.Shaking());
}

// A shake could not fade while game time stands, so one asked for then would only pile up.
TEST_F(CameraTest, AShakeAskedForWhileGameTimeStandsIsDropped) {
  auto& shake = AddCamera("main").gameObject().AddComponent<plat::CameraShake>();
  harness_.Frames(1);
  engine().SetTimeScale(0.0f);
  // Shakes that were kept here would add up to a strength of 10.
  for (int i = 0; i < 10; ++i) {
    shake.Shake(1.0f, 2.0f);
    harness_.Frames(60);
  }
  EXPECT_FALSE(shake.Shaking());
  EXPECT_EQ(shake.Offset(), Vec2{});
  // Time runs again and there is still no shake, so the requests were not just put off.
  engine().SetTimeScale(1.0f);
  harness_.Frames(1);
  EXPECT_FALSE(shake.Shaking());
}

}  // namespace
