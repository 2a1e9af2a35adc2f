/*
 * Checks which control gets a pointer press, what its release does and how a button looks
 * meanwhile. Most tests use a small scene with a press area under a button, tap or hold at a
 * window pixel and compare counters raised by the callbacks. Down and Up each run a frame, so the
 * callbacks have already run when the counters are read. A press belongs to the topmost control
 * that catches it, and its release goes to that same control wherever the pointer is by then.
 */
#include <gtest/gtest.h>

#include "ControlScene.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/PressArea.h"
#include "support/LogCapture.h"

namespace {

using plat::Anchor;

// The run's layout in small: a full-screen steering area with a fire button over it.
struct RunControls : ui_test::ControlScene {
  // The area is made before the button, and that order alone puts the button on top. The callbacks
  // hold this, so the scene must stay where it was built and not be copied or moved.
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

  plat::Vec2 OnButton() { return CentreOf(button->gameObject()); }
  // Has to lie off the button, so that a press here finds only the area.
  plat::Vec2 Elsewhere() const { return {300.0f, 300.0f}; }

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

// A press and its release are a pair: the area that took the press also gets the release, and a
// release with no open press raises no counter.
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

// A dimmed button still catches the press and drops it. Were it skipped in the search, the area
// beneath would count a press and the game would steer.
TEST(Controls, ANotPressableButtonIgnoresPressesLooksDimmedAndStillShieldsWhatIsBeneath) {
  RunControls scene;
  scene.button->SetPressable(false);
  scene.Tap(scene.OnButton());
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.presses, 0);
  EXPECT_FALSE(scene.button->Held());
  const auto placed = scene.ui().Place(scene.ui().ScreenOf(scene.Window()));
  // The button was made last, so it is the last element placed; a red share below 1 is enough to
  // show a darkening shade.
  EXPECT_LT(placed.back().shade.r, 1.0f);

  scene.button->SetPressable(true);
  scene.Tap(scene.OnButton());
  EXPECT_EQ(scene.clicks, 1);
}

TEST(Controls, ASwitchedOffButtonDoesNothingButKeepsItsLookAndShield) {
  RunControls scene;
  // Disabling the component differs from SetPressable(false) only in looks here: the shade stays
  // at the default colour.
  scene.button->SetEnabled(false);
  scene.Tap(scene.OnButton());
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.presses, 0);
  const auto placed = scene.ui().Place(scene.ui().ScreenOf(scene.Window()));
  EXPECT_EQ(placed.back().shade, plat::Color{});
}

// Sliding off before letting go cancels the click. The press is not handed on to the area either,
// although the release happens over it.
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
  // Taken while the button still shows, since its place is asked for from the element itself.
  const plat::Vec2 where = scene.OnButton();
  scene.button->gameObject().SetActive(false);
  scene.Tap(where);
  EXPECT_EQ(scene.clicks, 0);
  EXPECT_EQ(scene.presses, 1);
}

// The panel has no button and no callback; its picture alone keeps the press from the area. The
// flag works on the next press, with nothing rebuilt.
TEST(Controls, APanelImageCatchesPressesUnlessToldNotTo) {
  RunControls scene;
  plat::GameObject& panel = scene.Element("panel", Anchor::Centre(), {}, {600.0f, 400.0f});
  auto& background = panel.AddComponent<plat::Image>("art/ui/panel");
  scene.harness.Frames(1);
  scene.Tap(scene.CentreOf(panel));
  EXPECT_EQ(scene.presses, 0);
  background.catchPresses = false;
  scene.Tap(scene.CentreOf(panel));
  EXPECT_EQ(scene.presses, 1);
}

TEST(Controls, AButtonCallsTheNamedOperationOfItsTarget) {
  struct Panels : plat::Component {
    // Operations are found by their text name, so a wrong name still compiles and only turns up at
    // run time.
    Panels() { DefineOperation("RateOpen", [this] { ++opened; }); }
    int opened = 0;
  };
  RunControls scene;
  auto& panels = scene.engine().CreateObject("hall").AddComponent<Panels>();
  // Handlers add up: the button keeps its counting callback and gets two more, and one tap runs
  // them all. The unknown name is logged and does not keep the others from running.
  scene.button->OnClick(panels, "RateOpen");
  scene.button->OnClick(panels, "RateOpenTypo");
  // Capturing starts after the handlers are attached, so the message found below comes from the
  // tap.
  testing_support::LogCapture log;
  scene.Tap(scene.OnButton());
  EXPECT_EQ(panels.opened, 1);
  EXPECT_EQ(scene.clicks, 1);
  EXPECT_TRUE(log.Contains("call: no operation \"RateOpenTypo\" on hall"));

  // A frame runs after Destroy and before the next tap. From here on panels must not be read, so
  // only the button's own count is checked.
  scene.engine().Destroy(panels.gameObject());
  scene.harness.Frames(1);
  scene.Tap(scene.OnButton());  // the target is gone: nothing dangles
  EXPECT_EQ(scene.clicks, 2);
}

TEST(Controls, TheTopmostOfOverlappingButtonsTakesThePress) {
  ui_test::ControlScene scene;
  int lower = 0;
  int upper = 0;
  // Both buttons share anchor, offset and size, so one point lies on both and only their drawing
  // order decides.
  plat::GameObject& first = scene.Element("first", Anchor::Centre(), {}, {200.0f, 200.0f});
  first.AddComponent<plat::Button>().OnClick([&lower] { ++lower; });
  plat::GameObject& second = scene.Element("second", Anchor::Centre(), {}, {200.0f, 200.0f});
  second.AddComponent<plat::Button>().OnClick([&upper] { ++upper; });
  scene.harness.Frames(1);
  const plat::Vec2 middle = scene.CentreOf(first);
  scene.Tap(middle);
  EXPECT_EQ(upper, 1);  // made later, drawn later, on top
  // An explicit order outranks the order of making, and pressing follows it just as drawing does.
  first.GetComponent<plat::UiRect>()->order = 1;
  scene.Tap(middle);
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 1);
}

TEST(Controls, AHeldButtonShrinksWithItsContentAboutItsPivot) {
  ui_test::ControlScene scene;
  plat::GameObject& buttonObject = scene.Element("button", Anchor::Centre(), {}, {200.0f, 100.0f});
  auto& button = buttonObject.AddComponent<plat::Button>();
  // With a stretched anchor the size is added to the parent's: 200 - 20 = 180 wide.
  plat::GameObject& caption = scene.Element("caption", Anchor::Stretch(), {}, {-20.0f, -20.0f}, &buttonObject);
  scene.harness.Frames(1);
  const plat::UiScreen screen = scene.ui().ScreenOf(scene.Window());
  const plat::Rect before = scene.ui().PixelRectOf(caption, screen).value();
  EXPECT_FLOAT_EQ(before.w, 180.0f);

  // Left pressed on purpose: the smaller size is there only while the button is held. The caption
  // is measured instead of the button to show that the scale reaches its children.
  scene.Down(scene.CentreOf(buttonObject));
  ASSERT_TRUE(button.Held());
  const plat::Rect held = scene.ui().PixelRectOf(caption, screen).value();
  EXPECT_FLOAT_EQ(held.w, 180.0f * button.pressedScale);
  // The centres stay equal because the button shrinks about its own middle, where the caption is
  // centred too.
  EXPECT_FLOAT_EQ(held.Centre().x, before.Centre().x);
  EXPECT_FLOAT_EQ(held.Centre().y, before.Centre().y);
}

}  // namespace
