// The bar a recorded session is watched with, pressed as a finger and keys press it, over a built
// scene (the hall) that stands for the recording: each shown frame plays the recorded frames its
// clock has come to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/present/render/PlaybackBar.h"
#include "scenes/MenuScenes.h"
#include "scenes/PersistentManagers.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

using plat::PlaybackBar;
using Control = PlaybackBar::Control;

constexpr plat::Vec2 kScreen{1280.0f, 720.0f};
constexpr double kShownFrame = 1.0 / 60.0;

class PlaybackBarTest : public testing::Test {
 protected:
  PlaybackBarTest() {
    scenes::CreatePersistentManagers(engine());
    scenes::RegisterMenuScenes(engine());
    engine().LoadScene("3Hall");
    recording_.Frames(2);
  }
  plat::Engine& engine() { return recording_.engine(); }

  // One shown frame: the recorded frames due before it is drawn; how many.
  int ShowFrame(PlaybackBar& bar) {
    bar.Advance(kShownFrame);
    int played = 0;
    while (bar.Due(engine().time().realTime)) {
      recording_.Frames(1);
      ++played;
    }
    return played;
  }
  std::uint64_t Shown(PlaybackBar& bar, int frames) {
    std::uint64_t played = 0;
    for (int i = 0; i < frames; ++i) played += static_cast<std::uint64_t>(ShowFrame(bar));
    return played;
  }
  static void Press(PlaybackBar& bar, Control control) {
    const plat::Vec2 at = PlaybackBar::Place(control, kScreen).Centre();
    EXPECT_TRUE(bar.Hear({.type = plat::InputEvent::Type::PointerDown, .position = at, .pointer = 1}));
    EXPECT_TRUE(bar.Hear({.type = plat::InputEvent::Type::PointerUp, .position = at, .pointer = 1}));
  }
  PlaybackBar Bar(int speed) {
    PlaybackBar bar({}, speed, engine().time().realTime);
    bar.screen = kScreen;
    return bar;
  }

  testing_support::LogCapture log_;
  testing_support::SceneHarness recording_;
};

TEST_F(PlaybackBarTest, PlaysAtTheSpeedChosenPausesAndGoesOnWhereItStood) {
  PlaybackBar bar = Bar(1);
  EXPECT_EQ(Shown(bar, 60), 60u);
  Press(bar, Control::Speed2);
  EXPECT_EQ(bar.Speed(), 2);
  EXPECT_EQ(Shown(bar, 60), 120u);
  const double stood = engine().time().realTime;
  Press(bar, Control::Pause);
  EXPECT_TRUE(bar.Paused());
  EXPECT_EQ(Shown(bar, 90), 0u);
  EXPECT_DOUBLE_EQ(engine().time().realTime, stood);
  Press(bar, Control::Pause);  // plays again, at the speed it had
  EXPECT_EQ(Shown(bar, 30), 60u);
  Press(bar, Control::Speed4);
  EXPECT_EQ(Shown(bar, 15), 60u);
  EXPECT_FALSE(bar.Leaving());
  Press(bar, Control::Back);
  EXPECT_TRUE(bar.Leaving());
}

TEST_F(PlaybackBarTest, KeysPressItTooAndAPressOffItsControlsIsLeftToNothing) {
  PlaybackBar bar = Bar(4);
  EXPECT_EQ(Shown(bar, 15), 60u);
  EXPECT_TRUE(bar.Hear({.type = plat::InputEvent::Type::KeyDown, .key = plat::Key::Space}));
  EXPECT_TRUE(bar.Paused());
  EXPECT_TRUE(bar.Hear({.type = plat::InputEvent::Type::KeyDown, .key = plat::Key::Slot2}));
  EXPECT_FALSE(bar.Paused());  // a speed chosen plays
  EXPECT_EQ(bar.Speed(), 2);
  EXPECT_FALSE(bar.Hear({.type = plat::InputEvent::Type::PointerDown, .position = {640.0f, 200.0f}}));
  // A press that slides off the control it went down on does nothing.
  const plat::Vec2 pause = PlaybackBar::Place(Control::Pause, kScreen).Centre();
  bar.Hear({.type = plat::InputEvent::Type::PointerDown, .position = pause});
  bar.Hear({.type = plat::InputEvent::Type::PointerUp, .position = {640.0f, 200.0f}});
  EXPECT_FALSE(bar.Paused());
  EXPECT_TRUE(bar.Hear({.type = plat::InputEvent::Type::KeyDown, .key = plat::Key::Back}));
  EXPECT_TRUE(bar.Leaving());
}

// Every control takes a thumb (44 drawing pixels at least) on a small phone screen held across.
TEST_F(PlaybackBarTest, ItsControlsStandApartOnTheScreenAndTakeAThumb) {
  for (const plat::Vec2 screen : {plat::Vec2{844.0f, 390.0f}, kScreen, plat::Vec2{2520.0f, 1080.0f}}) {
    plat::Rect last{};
    for (const Control control : {Control::Back, Control::Pause, Control::Speed1, Control::Speed2, Control::Speed4}) {
      const plat::Rect place = PlaybackBar::Place(control, screen);
      EXPECT_GE(place.w, 44.0f);
      EXPECT_GE(place.y, screen.y - std::max(60.0f, screen.y * 0.13f));
      EXPECT_LE(place.y + place.h, screen.y);
      EXPECT_GE(place.x, last.x + last.w) << "controls overlap";
      last = place;
    }
  }
}

}  // namespace
