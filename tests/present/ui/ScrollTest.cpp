#include <gtest/gtest.h>

#include "ControlCanvas.h"
#include "ControlScene.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/ScrollArea.h"

namespace {

using plat::Anchor;

// A 400x300 window at (100, 100) over a list 1000 tall, with a button on its first row and one
// far down it, and a button beneath the window's foot outside it.
struct ScrolledList : ui_test::ControlScene {
  ScrolledList() {
    plat::GameObject& belowObject = Element("below", Anchor::TopLeft(), {100.0f, 380.0f}, {400.0f, 100.0f});
    below = &belowObject.AddComponent<plat::Button>();
    below->OnClick([this] { ++belowClicks; });
    plat::GameObject& windowObject = Element("window", Anchor::TopLeft(), {100.0f, 100.0f}, {400.0f, 300.0f});
    windowObject.GetComponent<plat::UiRect>()->clipChildren = true;
    windowObject.GetComponent<plat::UiRect>()->order = 1;
    list = &windowObject.AddComponent<plat::ScrollArea>();
    list->content = &Element("content", Anchor::TopLeft(), {}, {400.0f, 1000.0f}, &windowObject);
    list->contentHeight = 1000.0f;
    first = &Row("first", 0.0f);
    far = &Row("far", 600.0f);
    far->OnClick([this] { ++farClicks; });
    harness.Frames(1);
  }
  plat::Button& Row(const char* name, float y) {
    plat::GameObject& row = Element(name, Anchor::TopLeft(), {0.0f, y}, {400.0f, 80.0f}, list->content.Get());
    row.AddComponent<plat::Image>("art/ui/row").catchPresses = false;
    return row.AddComponent<plat::Button>();
  }
  plat::Vec2 InWindow() const { return {300.0f, 250.0f}; }

  plat::ScrollArea* list = nullptr;
  plat::Button* first = nullptr;
  plat::Button* far = nullptr;
  plat::Button* below = nullptr;
  int farClicks = 0;
  int belowClicks = 0;
};

TEST(ScrollArea, TheWheelMovesTheListAStepANotchHeldToItsEnds) {
  ScrolledList scene;
  scene.Wheel(scene.InWindow(), -2.0f);  // towards the player: further down the list
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 2.0f * scene.list->wheelStep);
  EXPECT_FLOAT_EQ(scene.list->content->GetComponent<plat::UiRect>()->offset.y, -2.0f * scene.list->wheelStep);
  scene.Wheel(scene.InWindow(), -50.0f);
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 700.0f) << "the list's foot stops at the window's foot";
  scene.Wheel(scene.InWindow(), 50.0f);
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 0.0f);
  scene.Wheel({700.0f, 250.0f}, -2.0f);  // not over the list
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 0.0f);
}

// A drag on the list moves it with the finger, held to its ends.
TEST(ScrollArea, DraggingMovesTheListWithThePointer) {
  ScrolledList scene;
  const plat::Vec2 start{300.0f, 380.0f};
  scene.Down(start);
  scene.Move({300.0f, 230.0f});
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 150.0f);
  scene.Move({300.0f, 600.0f});
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 0.0f);
  scene.Up({300.0f, 600.0f});
}

// A second finger put on the list while the first drags it neither moves it nor takes it over.
TEST(ScrollArea, TheFirstFingerOnTheListDragsItAlone) {
  ScrolledList scene;
  scene.Down({300.0f, 380.0f}, 1);
  scene.Down({200.0f, 300.0f}, 2);
  scene.Move({200.0f, 150.0f}, 2);
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 0.0f);
  scene.Move({300.0f, 280.0f}, 1);
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 100.0f);
  scene.Up({200.0f, 150.0f}, 2);
  scene.Move({300.0f, 230.0f}, 1);
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 150.0f);
  scene.Up({300.0f, 230.0f}, 1);
  scene.Down({300.0f, 380.0f}, 2);  // the list is free again for any finger
  scene.Move({300.0f, 330.0f}, 2);
  EXPECT_FLOAT_EQ(scene.list->Scroll(), 200.0f);
}

// Rows outside the window are neither drawn outside it nor pressed there: a press below the window
// where a scrolled-out row lies reaches the button beneath instead.
TEST(ScrollArea, TheWindowClipsItsRowsForDrawingAndPressing) {
  ScrolledList scene;
  scene.Wheel(scene.InWindow(), -3.0f);  // 270 down: the far row now lies at 330..410 in the window's terms
  scene.Tap({300.0f, 460.0f});            // 100 + 330 + 30: under the far row, outside the window
  EXPECT_EQ(scene.farClicks, 0);
  EXPECT_EQ(scene.belowClicks, 1);

  ui_test::ControlCanvas canvas;
  scene.ui().DrawOverlay(canvas);
  ASSERT_GE(canvas.calls.size(), 3u);
  std::size_t clip = canvas.calls.size();
  for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
    if (canvas.calls[i].kind == "clip") clip = i;
  }
  ASSERT_LT(clip, canvas.calls.size());
  EXPECT_FLOAT_EQ(canvas.calls[clip].dest.x, 100.0f);
  EXPECT_FLOAT_EQ(canvas.calls[clip].dest.y, 100.0f);
  EXPECT_FLOAT_EQ(canvas.calls[clip].dest.w, 400.0f);
  EXPECT_FLOAT_EQ(canvas.calls[clip].dest.h, 300.0f);
  EXPECT_EQ(canvas.calls[clip + 1].what, "art/ui/row");
  EXPECT_EQ(canvas.calls.back().kind, "unclip");
}

}  // namespace
