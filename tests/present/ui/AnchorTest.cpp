/*
 * Checks where anchored controls land in pixels on windows of many shapes, and that presses find
 * them there. Positions and sizes are given in units of a 1280 by 720 reference canvas. UiScreen
 * derives one scale from the window, and PixelRectOf turns an element's anchor, offset and size
 * into the rectangle shown. The tests work out the expected pixels from that scale, then cover
 * safe area insets, children placed inside a parent, and taps.
 */
#include <gtest/gtest.h>

#include <string>

#include "ControlScene.h"
#include "platform/present/ui/Button.h"

namespace {

using plat::Anchor;
using plat::Vec2;

// The shape is there only to name the window in failure messages.
struct Window {
  const char* shape;
  int width;
  int height;
};

constexpr Window kWindows[] = {
    {"4:3", 1024, 768}, {"16:9", 1280, 720}, {"16:9 large", 1920, 1080}, {"20:9 phone", 2400, 1080},
    {"21:9", 2560, 1080}, {"small 4:3", 640, 480},
};

// The nine places an element can hang on, each 20 units in from the edges it hangs on.
struct Placement {
  const char* name;
  Anchor anchor;
};

constexpr Placement kPlacements[] = {
    {"top left", Anchor::TopLeft()},       {"top", Anchor::Top()},       {"top right", Anchor::TopRight()},
    {"left", Anchor::Left()},              {"centre", Anchor::Centre()}, {"right", Anchor::Right()},
    {"bottom left", Anchor::BottomLeft()}, {"bottom", Anchor::Bottom()}, {"bottom right", Anchor::BottomRight()},
};

constexpr float kInset = 20.0f;

Vec2 InwardOffset(Anchor anchor) {
  return {(1.0f - 2.0f * anchor.min.x) * kInset, (1.0f - 2.0f * anchor.min.y) * kInset};
}

// Where the element's hanging point should be in pixels: `inset` from the edges it hangs on, the
// middle of the others.
float Expected(float share, float start, float length, float inset) {
  // Comparing floats exactly works here because the anchors' shares are the plain values 0, 0.5
  // and 1.
  if (share == 0.0f) return start + inset;
  if (share == 1.0f) return start + length - inset;
  return start + length * 0.5f;
}

TEST(ControlLayout, EveryAnchoredElementStaysOnScreenAtItsDistanceFromItsEdges) {
  for (const Window& window : kWindows) {
    ui_test::ControlScene scene;
    scene.Resize(window.width, window.height);
    for (const Placement& placement : kPlacements) {
      const auto& element =
          scene.Element(placement.name, placement.anchor, InwardOffset(placement.anchor), {200.0f, 100.0f});
      const plat::UiScreen screen = scene.ui().ScreenOf(scene.Window());
      // An element without a rectangle makes value() throw, which fails the test.
      const plat::Rect shown = scene.ui().PixelRectOf(element, screen).value();
      const std::string where = std::string(window.shape) + ", " + placement.name;
      // The distance is in reference units and grows with the scale: on 1024x768 the scale is 0.8,
      // so 20 units become 16 pixels.
      const float inset = kInset * screen.Scale();
      EXPECT_GE(shown.x, 0.0f) << where;
      EXPECT_GE(shown.y, 0.0f) << where;
      EXPECT_LE(shown.x + shown.w, static_cast<float>(window.width) + 1e-3f) << where;
      EXPECT_LE(shown.y + shown.h, static_cast<float>(window.height) + 1e-3f) << where;
      // An element hangs by the point of its own that matches the anchor: its right edge when
      // anchored right, its middle when centred. On 1280x720 the top right element ends at 1260,
      // which is also 1280 - 20.
      const float x = shown.x + placement.anchor.min.x * shown.w;
      const float y = shown.y + placement.anchor.min.y * shown.h;
      EXPECT_NEAR(x, Expected(placement.anchor.min.x, 0.0f, static_cast<float>(window.width), inset), 1e-3f) << where;
      EXPECT_NEAR(y, Expected(placement.anchor.min.y, 0.0f, static_cast<float>(window.height), inset), 1e-3f) << where;
      // Sizes keep their proportions: the reference canvas is scaled the same way both ways.
      EXPECT_NEAR(shown.w / shown.h, 2.0f, 1e-4f) << where;
    }
  }
}

// The scale is the smaller of width / 1280 and height / 720. For 1024x768 these are 0.8 and about
// 1.07, so 0.8 is used and the canvas becomes 1280 by 960, with the spare room in its height.
TEST(ControlLayout, TheReferenceCanvasFitsWholeAndTheSpareRoomGoesToTheLongerSide) {
  struct Case {
    Vec2 pixels;
    float scale;
    Vec2 reference;
  };
  const Case cases[] = {
      {{1280.0f, 720.0f}, 1.0f, {1280.0f, 720.0f}},
      {{1920.0f, 1080.0f}, 1.5f, {1280.0f, 720.0f}},
      {{1024.0f, 768.0f}, 0.8f, {1280.0f, 960.0f}},
      {{2520.0f, 1080.0f}, 1.5f, {1680.0f, 720.0f}},
  };
  for (const Case& c : cases) {
    const plat::UiScreen screen{c.pixels};
    EXPECT_FLOAT_EQ(screen.Scale(), c.scale);
    EXPECT_FLOAT_EQ(screen.Full().w, c.reference.x);
    EXPECT_FLOAT_EQ(screen.Full().h, c.reference.y);
    EXPECT_EQ(screen.ToReference(c.pixels), c.reference);
  }
}

TEST(ControlLayout, TopElementsKeepOutOfTheSafeAreaInsetsUnlessTheyCoverTheScreen) {
  ui_test::ControlScene scene;
  scene.Resize(2400, 1080);  // scale 1.5
  // The insets come in the order left, top, right, bottom, in pixels of the screen size given with
  // them.
  scene.ui().SetSafeArea({90.0f, 0.0f, 60.0f, 30.0f}, {2400.0f, 1080.0f});
  const auto& pause = scene.Element("pause", Anchor::TopLeft(), {20.0f, 20.0f}, {100.0f, 100.0f});
  const auto& fire = scene.Element("fire", Anchor::BottomRight(), {-20.0f, -20.0f}, {100.0f, 100.0f});
  auto& fade = scene.Element("fade", Anchor::Stretch(), {}, {});
  // An element that opts out is laid out on the full screen, so a stretched one covers the inset
  // strips too.
  fade.GetComponent<plat::UiRect>()->inSafeArea = false;

  const plat::UiScreen screen = scene.ui().ScreenOf(scene.Window());
  const plat::Rect pauseShown = scene.ui().PixelRectOf(pause, screen).value();
  // The inset is in pixels already, and only the element's own 20 units are scaled: 90 + 20 * 1.5
  // = 120.
  EXPECT_FLOAT_EQ(pauseShown.x, 90.0f + 30.0f);
  EXPECT_FLOAT_EQ(pauseShown.y, 30.0f);
  const plat::Rect fireShown = scene.ui().PixelRectOf(fire, screen).value();
  EXPECT_FLOAT_EQ(fireShown.x + fireShown.w, 2400.0f - 60.0f - 30.0f);
  EXPECT_FLOAT_EQ(fireShown.y + fireShown.h, 1080.0f - 30.0f - 30.0f);
  const plat::Rect fadeShown = scene.ui().PixelRectOf(fade, screen).value();
  EXPECT_FLOAT_EQ(fadeShown.w, 2400.0f);
  EXPECT_FLOAT_EQ(fadeShown.h, 1080.0f);

  // The insets are shares of the screen: they follow a resize.
  scene.Resize(1200, 540);
  // Half the width halves the inset to 45, and the scale of 0.75 makes 15 pixels of the 20 units.
  EXPECT_FLOAT_EQ(scene.ui().PixelRectOf(pause, scene.ui().ScreenOf(scene.Window())).value().x, 45.0f + 15.0f);
}

TEST(ControlLayout, ChildrenHangInTheirParentAndPressesFindThemOnAnyScreen) {
  ui_test::ControlScene scene;
  scene.Resize(2560, 1080);
  auto& panel = scene.Element("PanelRate", Anchor::Centre(), {0.0f, 40.0f}, {800.0f, 500.0f});
  // Passing the panel as parent makes the anchor refer to the panel's corner instead of the
  // screen's, while the offset still uses the screen's scale: 10 * 1.5 = 15 pixels.
  auto& close = scene.Element("close", Anchor::TopRight(), {-10.0f, 10.0f}, {80.0f, 80.0f}, &panel);
  const plat::UiScreen screen = scene.ui().ScreenOf(scene.Window());
  const plat::Rect panelShown = scene.ui().PixelRectOf(panel, screen).value();
  const plat::Rect closeShown = scene.ui().PixelRectOf(close, screen).value();
  EXPECT_FLOAT_EQ(panelShown.Centre().x, 1280.0f);
  EXPECT_FLOAT_EQ(panelShown.Centre().y, 540.0f + 40.0f * 1.5f);
  EXPECT_FLOAT_EQ(closeShown.x + closeShown.w, panelShown.x + panelShown.w - 15.0f);
  EXPECT_FLOAT_EQ(closeShown.y, panelShown.y + 15.0f);

  int closed = 0;
  close.AddComponent<plat::Button>().OnClick([&closed] { ++closed; });
  scene.Tap(closeShown.Centre());
  // Five pixels left of the button is still on the panel but must not press it, so the count stays
  // at one.
  scene.Tap({closeShown.x - 5.0f, closeShown.y + 5.0f});
  EXPECT_EQ(closed, 1);
}

}  // namespace
