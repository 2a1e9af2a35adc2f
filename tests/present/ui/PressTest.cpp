/*
 * Drives pointer presses through a scene holding a full-screen press area with a button on top,
 * and counts which of the two hears them. A test acts with a whole tap or with separate down, move
 * and up steps, then reads the counters that the controls' handlers raise. The rule behind most
 * cases is that a pointer belongs to the control it went down on until it lifts, wherever it
 * lifts. The area reacts as soon as a finger lands, while the button clicks on the release, and
 * only over itself. Later tests cover named operations, overlapping controls, the look of a held
 * button and several fingers at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ControlScene.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/PressArea.h"
#include "support/LogCapture.h"

namespace {

using plat::Anchor;

// The run's layout in small: a full-screen steering area with a fire button over it.
struct RunControls : ui_test::ControlScene {
  // The area is made before the button, so the button lies on top where they overlap; swapping the
  // two would let the area cover it. The handlers capture this and count into this very object, so
  // a copied scene would still count into the first one.
  RunControls() {
    plat::GameObject& areaObject = Element("input area", Anchor::Stretch(), {}, {});
    area = &areaObject.AddComponent<plat::PressArea>();
    area->onPress = [this] { ++presses; };
    area->onRelease = [this] { ++releases; };
    plat::GameObject& buttonObject = Element("gun1Btn", Anchor::BottomRight(), {-40.0f, -40.0f}, {160.0f, 160.0f});
    buttonObject.AddComponent<plat::Image>("art/ui/fire");
    button = &buttonObject.AddComponent<plat::Button>();
    button->OnClick([this] { ++clicks; });
    harness.Frames(1);
  }

  // Asked afresh on each call, so it follows the button's layout and no pixel position is written
  // into the tests.
  plat::Vec2 OnButton() { return CentreOf(button->gameObject()); }
  plat::Vec2 Elsewhere() const { return {300.0f, 300.0f}; }

  // Both point at components that sit on the scene's objects; nothing here deletes them, and they
  // are good only as long as those objects live.
  plat::PressArea* area = nullptr;
  plat::Button* button = nullptr;
  int presses = 0;
  int releases = 0;
  int clicks = 0;
};

TEST(Controls, APressOnAButtonClicksItAndNeverReachesThePressAreaBeneath) {
  RunControls scene;
  scene.Tap(scene.OnButton());
  EXPECT_EQ(scene.clicks, 1);
  EXPECT_EQ(scene.presses, 0);
  EXPECT_EQ(scene.releases, 0);
  EXPECT_FALSE(scene.engine().input().PointerHeld());
}

TEST(Controls, APressElsewhereReachesThePressAreaAndItsReleaseFollows) {
  RunControls scene;
  scene.Down(scene.Elsewhere());
  EXPECT_EQ(scene.presses, 1);
  EXPECT_EQ(scene.releases, 0);
  // The release is the area's even over the button, and does not click it.
  scene.Up(scene.OnButton());
  EXPECT_EQ(scene.releases, 1);
  EXPECT_EQ(scene.clicks, 0);
  scene.Up(scene.Elsewhere());  // a release without a press is nobody's
  EXPECT_EQ(scene.releases, 1);
}

TEST(Controls, ANotPressableButtonIgnoresPressesLooksDimmedAndStillShieldsWhatIsBeneath) {
  RunControls scene;
  scene.button->SetPressable(false);
  scene.Tap(scene.OnButton());
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.presses, 0);
  EXPECT_FALSE(scene.button->Held());
  const auto placed = scene.ui().Place(scene.ui().ScreenOf(scene.Window()));
  // The button was made last and has no children, so it is the last element placed.
  EXPECT_LT(placed.back().shade.r, 1.0f);

  scene.button->SetPressable(true);
  scene.Tap(scene.OnButton());
  EXPECT_EQ(scene.clicks, 1);
}

TEST(Controls, ASwitchedOffButtonDoesNothingButKeepsItsLookAndShield) {
  RunControls scene;
  // Differs from SetPressable(false) in the look alone: presses are swallowed either way, but here
  // the shade stays that of a default Color.
  scene.button->SetEnabled(false);
  scene.Tap(scene.OnButton());
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.presses, 0);
  const auto placed = scene.ui().Place(scene.ui().ScreenOf(scene.Window()));
  EXPECT_EQ(placed.back().shade, plat::Color{});
}

// The release falls on the area, yet presses stays 0: the area hears nothing of a pointer that
// went down on the button.
TEST(Controls, AButtonClicksOnlyWhenThePressIsReleasedOverIt) {
  RunControls scene;
  scene.Down(scene.OnButton());
  EXPECT_TRUE(scene.button->Held());
  scene.Up(scene.Elsewhere());
  EXPECT_FALSE(scene.button->Held());
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.presses, 0);
}

TEST(Controls, AHiddenButtonLetsPressesThroughToTheArea) {
  RunControls scene;
  // Taken while the button still shows, so the tap lands exactly where it stood.
  const plat::Vec2 where = scene.OnButton();
  scene.button->gameObject().SetActive(false);
  scene.Tap(where);
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.presses, 1);
}

TEST(Controls, APanelImageCatchesPressesUnlessToldNotTo) {
  RunControls scene;
  plat::GameObject& panel = scene.Element("panel", Anchor::Centre(), {}, {600.0f, 400.0f});
  auto& background = panel.AddComponent<plat::Image>("art/ui/panel");
  scene.harness.Frames(1);
  scene.Tap(scene.CentreOf(panel));
  EXPECT_EQ(scene.presses, 0);
  // The same point is tapped before and after, and only this flag changes in between, so the press
  // that now arrives is due to the flag.
  background.catchPresses = false;
  scene.Tap(scene.CentreOf(panel));
  EXPECT_EQ(scene.presses, 1);
}

TEST(Controls, AButtonCallsTheNamedOperationOfItsTarget) {
  struct Panels : plat::Component {
    Panels() { DefineOperation("RateOpen", [this] { ++opened; }); }
    int opened = 0;
  };
  RunControls scene;
  auto& panels = scene.engine().CreateObject("hall").AddComponent<Panels>();
  scene.button->OnClick(panels, "RateOpen");
  scene.button->OnClick(panels, "RateOpenTypo");
  // Capture begins after both OnClick calls, so the message found below was written by the tap: a
  // wrong operation name shows up when the button is clicked, not when it is hooked up.
  testing_support::LogCapture log;
  scene.Tap(scene.OnButton());
  EXPECT_EQ(panels.opened, 1);
  EXPECT_EQ(scene.clicks, 1);
  EXPECT_TRUE(log.Contains("call: no operation \"RateOpenTypo\" on hall"));

  // From here panels refers to a destroyed component and must not be read; the second tap is
  // therefore judged by clicks alone, which goes from 1 to 2.
  scene.engine().Destroy(panels.gameObject());
  scene.harness.Frames(1);
  scene.Tap(scene.OnButton());  // the target is gone: nothing dangles
  EXPECT_EQ(scene.clicks, 2);
}

TEST(Controls, TheTopmostOfOverlappingButtonsTakesThePress) {
  ui_test::ControlScene scene;
  int lower = 0;
  int upper = 0;
  plat::GameObject& first = scene.Element("first", Anchor::Centre(), {}, {200.0f, 200.0f});
  first.AddComponent<plat::Button>().OnClick([&lower] { ++lower; });
  plat::GameObject& second = scene.Element("second", Anchor::Centre(), {}, {200.0f, 200.0f});
  second.AddComponent<plat::Button>().OnClick([&upper] { ++upper; });
  scene.harness.Frames(1);
  const plat::Vec2 middle = scene.CentreOf(first);
  scene.Tap(middle);
  EXPECT_EQ(upper, 1);  // made later, drawn later, on top
  // A higher order outranks being made later, so the first button now takes the press and upper
  // stays at 1.
  first.GetComponent<plat::UiRect>()->order = 1;
  scene.Tap(middle);
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 1);
}

TEST(Controls, AHeldButtonShrinksWithItsContentAboutItsPivot) {
  ui_test::ControlScene scene;
  plat::GameObject& buttonObject = scene.Element("button", Anchor::Centre(), {}, {200.0f, 100.0f});
  auto& button = buttonObject.AddComponent<plat::Button>();
  plat::GameObject& caption = scene.Element("caption", Anchor::Stretch(), {}, {-20.0f, -20.0f}, &buttonObject);
  scene.harness.Frames(1);
  // One screen serves both measurements, so a difference between them comes from the press.
  const plat::UiScreen screen = scene.ui().ScreenOf(scene.Window());
  const plat::Rect before = scene.ui().PixelRectOf(caption, screen).value();
  // A stretched element's size is added to its parent's: 200 - 20 = 180.
  EXPECT_FLOAT_EQ(before.w, 180.0f);

  scene.Down(scene.CentreOf(buttonObject));
  ASSERT_TRUE(button.Held());
  const plat::Rect held = scene.ui().PixelRectOf(caption, screen).value();
  // The caption has no scale of its own and takes the button's; a pressedScale of 0.9, say, would
  // make it 162 wide.
  EXPECT_FLOAT_EQ(held.w, 180.0f * button.pressedScale);
  EXPECT_FLOAT_EQ(held.Centre().x, before.Centre().x);
  EXPECT_FLOAT_EQ(held.Centre().y, before.Centre().y);
}

// Two thumbs on the run's controls: each finger presses on its own. Each step names a finger, what
// it does and where, and what the player sees after it: the sea held (the fish rising) and the
// button's clicks so far.
enum class Act { Down, Move, Up };
// Sea stands for Elsewhere() and Button for OnButton().
enum class Spot { Sea, Button };
// seaHeld and clicks are what must hold once the step is done; clicks is the total since the case
// began, not the step's own share.
struct FingerStep {
  int finger;
  Act act;
  Spot spot;
  bool seaHeld;
  int clicks;
};
struct FingerCase {
  const char* name;
  std::vector<FingerStep> steps;
};

TEST(Controls, EveryFingerPressesOnItsOwn) {
  // In the case where the first of two fingers on the button lifts first, that lift clicks and the
  // total becomes 1; the second finger's lift adds nothing, so it stays 1.
  const std::vector<FingerCase> cases = {
      {"hold the sea and tap the button: both act",
       {{1, Act::Down, Spot::Sea, true, 0}, {2, Act::Down, Spot::Button, true, 0}, {2, Act::Up, Spot::Button, true, 1},
        {1, Act::Up, Spot::Sea, false, 1}}},
      {"a second finger elsewhere neither fires nor cancels the held button",
       {{1, Act::Down, Spot::Button, false, 0}, {2, Act::Down, Spot::Sea, true, 0}, {2, Act::Up, Spot::Sea, false, 0},
        {1, Act::Up, Spot::Button, false, 1}}},
      {"a second finger's release over the held button does not fire it",
       {{1, Act::Down, Spot::Button, false, 0}, {2, Act::Down, Spot::Sea, true, 0}, {2, Act::Up, Spot::Button, false, 0},
        {1, Act::Up, Spot::Button, false, 1}}},
      {"two fingers on one button: one press, the second lifted first",
       {{1, Act::Down, Spot::Button, false, 0}, {2, Act::Down, Spot::Button, false, 0},
        {2, Act::Up, Spot::Button, false, 0}, {1, Act::Up, Spot::Button, false, 1}}},
      {"two fingers on one button: one press, the first lifted first",
       {{1, Act::Down, Spot::Button, false, 0}, {2, Act::Down, Spot::Button, false, 0},
        {1, Act::Up, Spot::Button, false, 1}, {2, Act::Up, Spot::Button, false, 1}}},
      {"a finger that slides off its button presses nothing, the sea stays held",
       {{1, Act::Down, Spot::Sea, true, 0}, {2, Act::Down, Spot::Button, true, 0}, {2, Act::Move, Spot::Sea, true, 0},
        {2, Act::Up, Spot::Sea, true, 0}, {1, Act::Up, Spot::Sea, false, 0}}},
      {"the sea is held until the last finger on it lifts, in either order",
       {{1, Act::Down, Spot::Sea, true, 0}, {2, Act::Down, Spot::Sea, true, 0}, {1, Act::Up, Spot::Sea, true, 0},
        {2, Act::Up, Spot::Button, false, 0}}},
      {"the sea's finger lifts first while the button is held",
       {{1, Act::Down, Spot::Sea, true, 0}, {2, Act::Down, Spot::Button, true, 0}, {1, Act::Up, Spot::Sea, false, 0},
        {2, Act::Up, Spot::Button, false, 1}}},
      {"the mouse and a finger are two pointers",
       {{plat::InputEvent::kMouse, Act::Down, Spot::Sea, true, 0}, {1, Act::Down, Spot::Button, true, 0},
        {1, Act::Up, Spot::Button, true, 1}, {plat::InputEvent::kMouse, Act::Up, Spot::Sea, false, 1}}},
  };
  for (const FingerCase& fingerCase : cases) {
    SCOPED_TRACE(fingerCase.name);
    // A new scene for each case starts the clicks at 0 with no finger down.
    RunControls scene;
    bool seaHeld = false;
    // These replace the fixture's counting handlers. A plain flag is enough to prove the
    // last-finger rule: one onRelease would clear it, so it can stay true after the first of two
    // fingers lifts only if onRelease waits for the second.
    scene.area->onPress = [&seaHeld] { seaHeld = true; };
    scene.area->onRelease = [&seaHeld] { seaHeld = false; };
    for (const FingerStep& step : fingerCase.steps) {
      const plat::Vec2 at = step.spot == Spot::Button ? scene.OnButton() : scene.Elsewhere();
      if (step.act == Act::Down) scene.Down(at, step.finger);
      if (step.act == Act::Move) scene.Move(at, step.finger);
      if (step.act == Act::Up) scene.Up(at, step.finger);
      EXPECT_EQ(seaHeld, step.seaHeld) << "after finger " << step.finger << "'s step";
      EXPECT_EQ(scene.clicks, step.clicks) << "after finger " << step.finger << "'s step";
    }
    // Each case ends with its fingers lifted, so neither control may still think it is held.
    EXPECT_FALSE(scene.button->Held());
    EXPECT_FALSE(scene.area->Held());
  }
}

}  // namespace
