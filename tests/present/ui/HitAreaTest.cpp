#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlScene.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/PressArea.h"

namespace {

using plat::Anchor;
using plat::Vec2;

constexpr float kFinger = 88.0f;  // window pixels; on the 1280x720 window one pixel is one unit

// Two small buttons 40 units across with a 20-unit gap between them, over the sea (a press area),
// on a 1280x720 window: A spans x 400..440, B x 460..500, both y 300..340.
struct SmallButtons : ui_test::ControlScene {
  SmallButtons() {
    plat::GameObject& seaObject = Element("sea", Anchor::Stretch(), {}, {});
    seaObject.AddComponent<plat::PressArea>().onPress = [this] { pressed.push_back("sea"); };
    AddButton("A", 400.0f);
    AddButton("B", 460.0f);
    harness.Frames(1);
  }
  void AddButton(const char* name, float x) {
    plat::GameObject& object = Element(name, Anchor::TopLeft(), {x, 300.0f}, {40.0f, 40.0f});
    object.GetComponent<plat::UiRect>()->pivot = {0.0f, 0.0f};
    object.AddComponent<plat::Image>("art/ui/round");
    object.AddComponent<plat::Button>().OnClick([this, name] { pressed.push_back(name); });
  }
  std::string PressAt(Vec2 at) {
    pressed.clear();
    Tap(at);
    return pressed.empty() ? "nothing" : pressed.front();
  }
  std::vector<std::string> pressed;
};

struct HitCase {
  const char* where;
  Vec2 at;
  const char* desktop;      // what a press there reaches on a desktop window
  const char* touchScreen;  // and on a small touch screen
};

TEST(HitAreas, OnATouchScreenASmallControlTakesPressesOverAFingersWidthAndTheNearerOneWins) {
  const HitCase cases[] = {
      {"on A", {420.0f, 320.0f}, "A", "A"},
      {"left of A, within a finger", {385.0f, 320.0f}, "sea", "A"},
      {"above A, within a finger", {420.0f, 280.0f}, "sea", "A"},
      {"in the gap, nearer A", {445.0f, 320.0f}, "sea", "A"},
      {"in the gap, nearer B", {455.0f, 320.0f}, "sea", "B"},
      {"right of B, within a finger", {515.0f, 320.0f}, "sea", "B"},
      {"beyond a finger", {370.0f, 320.0f}, "sea", "sea"},
      {"on B", {480.0f, 320.0f}, "B", "B"},
  };
  for (const bool touch : {false, true}) {
    SmallButtons scene;
    if (touch) scene.ui().SetFingerSize(kFinger);
    for (const HitCase& hit : cases) {
      EXPECT_EQ(scene.PressAt(hit.at), touch ? hit.touchScreen : hit.desktop) << hit.where << (touch ? " (touch)" : "");
    }
  }
}

TEST(HitAreas, NeighboursHitAreasMeetInTheGapAndNeverOverlap) {
  SmallButtons scene;
  scene.ui().SetFingerSize(kFinger);
  const auto hits = scene.ui().HitAreasOn(scene.ui().ScreenOf(scene.Window()));
  ASSERT_EQ(hits.size(), 2u) << "the sea grows no hit area";
  const plat::Rect a = hits[0].area;
  const plat::Rect b = hits[1].area;
  EXPECT_EQ(hits[0].control->gameObject().Name(), "A");
  EXPECT_FLOAT_EQ(a.x, 376.0f);
  EXPECT_FLOAT_EQ(a.x + a.w, 450.0f);
  EXPECT_FLOAT_EQ(b.x, 450.0f);
  EXPECT_FLOAT_EQ(b.x + b.w, 524.0f);
  EXPECT_FLOAT_EQ(a.y, 276.0f);
  EXPECT_FLOAT_EQ(a.h, kFinger);
}

// A panel over the controls: what lies beneath it grows nothing out from under it, and a press on
// the panel beside a control of its own goes to that control.
TEST(HitAreas, APanelKeepsTheControlsBeneathItFromGrowing) {
  SmallButtons scene;
  scene.ui().SetFingerSize(kFinger);
  plat::GameObject& panel = scene.Element("panel", Anchor::TopLeft(), {380.0f, 200.0f}, {300.0f, 300.0f});
  panel.GetComponent<plat::UiRect>()->pivot = {0.0f, 0.0f};
  panel.AddComponent<plat::Image>("art/ui/panel");
  plat::GameObject& close = scene.Element("close", Anchor::TopLeft(), {250.0f, 10.0f}, {30.0f, 30.0f}, &panel);
  close.GetComponent<plat::UiRect>()->pivot = {0.0f, 0.0f};
  close.AddComponent<plat::Button>().OnClick([&scene] { scene.pressed.push_back("close"); });
  scene.harness.Frames(1);
  EXPECT_EQ(scene.PressAt({420.0f, 320.0f}), "nothing") << "A lies under the panel";
  EXPECT_EQ(scene.PressAt({615.0f, 225.0f}), "close") << "beside the close mark, on the panel";
  const auto hits = scene.ui().HitAreasOn(scene.ui().ScreenOf(scene.Window()));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].control->gameObject().Name(), "close");
}

// A control that asks for another place on a small touch screen takes it there only.
TEST(HitAreas, AControlTakesItsTouchScreenPlaceOnlyOnATouchScreen) {
  SmallButtons scene;
  plat::GameObject* a = scene.engine().FindByName("A");
  a->GetComponent<plat::UiRect>()->onTouchScreen = plat::UiRect::TouchPlace{{300.0f, 300.0f}, {90.0f, 90.0f}};
  const auto shown = [&scene, a] { return scene.ui().PixelRectOf(*a, scene.ui().ScreenOf(scene.Window())).value(); };
  EXPECT_FLOAT_EQ(shown().w, 40.0f);
  EXPECT_FLOAT_EQ(shown().x, 400.0f);
  scene.ui().SetFingerSize(kFinger);
  EXPECT_FLOAT_EQ(shown().w, 90.0f);
  EXPECT_FLOAT_EQ(shown().x, 300.0f);
}

}  // namespace
