#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/PressArea.h"
#include "present/render/RecordingCanvas.h"
#include "present/ui/ControlScene.h"

namespace {

using plat::Anchor;
using plat::Key;
using Type = plat::InputEvent::Type;

// A menu of buttons in a 3x2 grid, each counting its clicks:
//   a b c
//   d e f
class FocusTest : public testing::Test {
 protected:
  FocusTest() {
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (int i = 0; i < 6; ++i) {
      // Positions are offsets from the screen's middle: i = 5 is column 2, row 1, so f stands at
      // (300, 100). The row relies on i / 3 dividing as integers before the cast.
      const plat::Vec2 at{-300.0f + 300.0f * static_cast<float>(i % 3), -100.0f + 200.0f * static_cast<float>(i / 3)};
      plat::GameObject& element = scene_.Element(names[i], Anchor::Centre(), at, {160.0f, 60.0f});
      element.AddComponent<plat::Image>();
      auto& button = element.AddComponent<plat::Button>();
      button.OnClick([this, name = std::string(names[i])] { clicks_.push_back(name); });
    }
    scene_.harness.Frames(1);
  }

  // A full key stroke, with a frame between down and up, so a control sees the press and the
  // release apart. In the tests Key(...) is this method, while Key::Right still names the enum,
  // because a name before :: is never looked up as a function.
  void Key(plat::Key key) {
    scene_.engine().input().Push({.type = Type::KeyDown, .key = key});
    scene_.harness.Frames(1);
    scene_.engine().input().Push({.type = Type::KeyUp, .key = key});
    scene_.harness.Frames(1);
  }
  std::string Focused() {
    const plat::GameObject* object = scene_.ui().KeyFocus().Focused();
    // An empty name stands for both a hidden focus and none at all, so a remembered place cannot
    // be read here while it is hidden.
    return scene_.ui().KeyFocus().Shown() && object ? object->Name() : "";
  }
  plat::Button& ButtonOf(const std::string& name) {
    // The results are dereferenced unchecked: the name has to belong to an element that carries a
    // Button.
    return *scene_.engine().FindByName(name, true)->GetComponent<plat::Button>();
  }

  ui_test::ControlScene scene_;
  std::vector<std::string> clicks_;
};

// The second Right on c shows that the focus stops at the edge of the grid and does not wrap round
// to a. The empty click list at the end shows that moving never presses.
TEST_F(FocusTest, TheFirstKeyShowsTheFocusNearTheMiddleAndTheWaysMoveItInScreenOrder) {
  EXPECT_EQ(Focused(), "");
  Key(Key::Right);
  EXPECT_EQ(Focused(), "b");  // shown, not moved yet
  const std::pair<plat::Key, const char*> walk[] = {{Key::Right, "c"}, {Key::Right, "c"}, {Key::Down, "f"},
                                                    {Key::Left, "e"},  {Key::Left, "d"},  {Key::Up, "a"}};
  for (const auto& [way, expected] : walk) {
    Key(way);
    EXPECT_EQ(Focused(), expected);
  }
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(FocusTest, ConfirmPressesTheFocusedControlAsAFingerWouldOnItsRelease) {
  // A whole stroke of Confirm goes by here without a click, as the check on the list below
  // confirms: the key that brings the focus up does nothing else.
  Key(Key::Confirm);  // shows
  // Down and up are pushed by hand, because Key() would already have released the button before
  // Held() could be checked.
  scene_.engine().input().Push({.type = Type::KeyDown, .key = Key::Confirm});
  scene_.harness.Frames(1);
  EXPECT_TRUE(ButtonOf("b").Held());
  EXPECT_TRUE(clicks_.empty());
  EXPECT_FALSE(scene_.engine().input().KeyHeld(Key::Confirm));  // the key was the control's
  scene_.engine().input().Push({.type = Type::KeyUp, .key = Key::Confirm});
  scene_.harness.Frames(1);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"b"}));
}

// A control leaves the walk either by not being pressable or by its focusable flag, and the search
// then goes on to another one in the same direction instead of stopping.
TEST_F(FocusTest, DimmedAndSwitchedOffControlsArePassedOver) {
  Key(Key::Right);
  ButtonOf("c").SetPressable(false);
  ButtonOf("e").focusable = false;
  Key(Key::Down);
  EXPECT_EQ(Focused(), "d");  // e is passed over, to the nearest below
  Key(Key::Right);
  EXPECT_EQ(Focused(), "f");  // over e again
  Key(Key::Up);
  // Straight above f is c; with that out, b at 300 to the side is nearer than a at 600.
  EXPECT_EQ(Focused(), "b");  // c is dimmed
}

// Nothing tells the focus about the panel. One frame after the panel appears or goes away, the
// focus has moved by itself, which is why a frame runs before each check.
TEST_F(FocusTest, APanelOnTopTakesTheFocusToItsControlsAndGivesItBackWhenItCloses) {
  Key(Key::Right);
  Key(Key::Right);
  ASSERT_EQ(Focused(), "c");
  plat::GameObject& panel = scene_.Element("panel", Anchor::Stretch(), {}, {});
  panel.AddComponent<plat::Image>();  // catches presses: the menu beneath cannot be pressed
  plat::GameObject& ok = scene_.Element("ok", Anchor::Centre(), {0.0f, 200.0f}, {160.0f, 60.0f}, &panel);
  ok.AddComponent<plat::Image>();
  ok.AddComponent<plat::Button>().OnClick([this] { clicks_.push_back("ok"); });
  scene_.harness.Frames(1);
  EXPECT_EQ(Focused(), "ok");
  Key(Key::Left);
  EXPECT_EQ(Focused(), "ok");  // the menu beneath is out of reach
  // The focus is already showing, so this stroke presses at once, unlike a first Confirm.
  Key(Key::Confirm);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"ok"}));

  panel.SetActive(false);
  scene_.harness.Frames(1);
  EXPECT_EQ(Focused(), "c");
}

// Tapping d clicks it but does not carry the focus there. The Down that follows only shows the
// focus again on c; had it moved as well, f would be expected.
TEST_F(FocusTest, ThePointerHidesTheFocusAndTheNextKeyShowsItWhereItWas) {
  Key(Key::Right);
  Key(Key::Right);
  scene_.Tap(scene_.CentreOf(*scene_.engine().FindByName("d")));
  EXPECT_EQ(Focused(), "");
  EXPECT_EQ(clicks_, (std::vector<std::string>{"d"}));
  Key(Key::Down);
  EXPECT_EQ(Focused(), "c");
}

TEST_F(FocusTest, WithNothingToFocusTheKeysAreTheGamesAndAShortcutPressesItsControl) {
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) ButtonOf(name).focusable = false;
  ButtonOf("f").shortcut = Key::Pause;
  scene_.engine().input().Push({.type = Type::KeyDown, .key = Key::Up});
  scene_.harness.Frames(1);
  // The opposite of the Confirm case above: with no control to take the key, it stays visible to
  // the game as held.
  EXPECT_TRUE(scene_.engine().input().KeyHeld(Key::Up));  // steers the game
  // A shortcut works without focus, even on a control that cannot be focused, but not on a dimmed
  // one: the second stroke leaves the count at one.
  Key(Key::Pause);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"f"}));
  ButtonOf("f").SetPressable(false);
  Key(Key::Pause);
  EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(FocusTest, TheFocusIsDrawnAroundItsControlOnlyWhileShown) {
  scene_.ui().KeyFocus().look.picture = "art/ui/focus_ring";
  render_test::RecordingCanvas canvas;
  // The canvas adds to its lists, so both are emptied first; otherwise pieces of an earlier
  // drawing would be counted again.
  const auto redraw = [this, &canvas] {
    canvas.images.clear();
    canvas.calls.clear();
    scene_.ui().DrawOverlay(canvas);
  };
  const auto drawn = [&canvas] { return std::count(canvas.calls.begin(), canvas.calls.end(), "image art/ui/focus_ring"); };
  redraw();
  EXPECT_EQ(drawn(), 0);

  Key(Key::Right);
  redraw();
  EXPECT_EQ(drawn(), 8);  // a 9-slice frame without its middle
  const plat::Vec2 middle = scene_.CentreOf(*scene_.engine().FindByName("b"));
  // Starts inside out, so that the first piece sets all four edges of the box around the ring.
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  for (const plat::ImageDraw& piece : canvas.images) {
    if (piece.picture != "art/ui/focus_ring") continue;
    left = std::min(left, piece.dest.x);
    right = std::max(right, piece.dest.x + piece.dest.w);
    top = std::min(top, piece.dest.y);
    bottom = std::max(bottom, piece.dest.y + piece.dest.h);
  }
  EXPECT_LT(left, middle.x - 80.0f);  // outside the 160x60 control, all round
  EXPECT_GT(right, middle.x + 80.0f);
  EXPECT_LT(top, middle.y - 30.0f);
  EXPECT_GT(bottom, middle.y + 30.0f);

  // A tap on an empty corner is enough to hide the focus; it need not hit a control.
  scene_.Tap({5.0f, 5.0f});
  redraw();
  EXPECT_EQ(drawn(), 0);
}

}  // namespace

namespace {

// A control dimmed under the focus keeps it (Confirm does nothing until it may be pressed again);
// one hidden hands it to the control nearest where it stood, not to the middle of the screen.
TEST_F(FocusTest, ADimmedControlKeepsTheFocusAndAHiddenOneHandsItToItsNearestNeighbour) {
  Key(Key::Right);
  Key(Key::Right);
  ASSERT_EQ(Focused(), "c");
  ButtonOf("c").SetPressable(false);
  scene_.harness.Frames(1);
  EXPECT_EQ(Focused(), "c");
  Key(Key::Confirm);
  EXPECT_TRUE(clicks_.empty());
  ButtonOf("c").SetPressable(true);
  Key(Key::Confirm);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"c"}));

  scene_.engine().FindByName("c")->SetActive(false);
  scene_.harness.Frames(1);
  EXPECT_EQ(Focused(), "f");  // beneath it, where the middle would have been b or e
}

// The focus is drawn with its control's screen, under a top element drawn after it (a fade).
TEST_F(FocusTest, WhatIsDrawnOverTheFocusedControlsScreenIsDrawnOverTheFocusToo) {
  scene_.ui().KeyFocus().look.picture = "art/ui/focus_ring";
  Key(Key::Right);
  plat::GameObject& fade = scene_.Element("fade", Anchor::Stretch(), {}, {});
  fade.AddComponent<plat::Image>().picture = "art/fade";
  fade.GetComponent<plat::Image>()->catchPresses = false;  // a fade that lets presses through
  scene_.harness.Frames(1);
  render_test::RecordingCanvas canvas;
  scene_.ui().DrawOverlay(canvas);
  const auto ring = std::find(canvas.calls.begin(), canvas.calls.end(), "image art/ui/focus_ring");
  const auto over = std::find(canvas.calls.begin(), canvas.calls.end(), "image art/fade");
  ASSERT_NE(ring, canvas.calls.end());
  EXPECT_LT(ring, over);
}

}  // namespace
