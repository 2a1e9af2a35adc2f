#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/device/Preferences.h"
#include "platform/device/StorageFolder.h"
#include "support/FreshFolder.h"
#include "support/RunProgram.h"
#include "support/XServer.h"

namespace {

using plat::WindowPlace;
using testing_support::XServer;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// A real window on a display of the test's own, 1024x768, with or without a window manager.
class WindowOnScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void Keep(const WindowPlace& place) {
    plat::Preferences preferences;
    preferences.window = place;
    ASSERT_TRUE(preferences.Save(folder_));
  }
  std::optional<WindowPlace> PlayAndRead() {
    const auto result = testing_support::RunProgram(testing_support::BuiltProgram("driftscale"),
                                                    {"--frames", "20", "--data-dir", folder_.Path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return plat::Preferences::Load(folder_).window;
  }
  static void ExpectWhollyOnTheScreen(const WindowPlace& place) {
    EXPECT_GE(place.x, 0);
    EXPECT_GE(place.y, 0);
    EXPECT_LE(place.x + place.width, kScreenWidth) << place.x << "+" << place.width;
    EXPECT_LE(place.y + place.height, kScreenHeight) << place.y << "+" << place.height;
  }

  plat::StorageFolder folder_{testing_support::FreshFolder("on-screen")};
};

// A window kept on a large desk, or half off a screen's corner, reopens with every edge in reach.
TEST_F(WindowOnScreenTest, AWindowOpensAtMostTheSizeOfItsScreenAndWhollyOnIt) {
  for (const bool windowManager : {false, true}) {
    XServer display({kScreenWidth, kScreenHeight, windowManager});
    DRIFTSCALE_NEED_DISPLAY(display);
    for (const WindowPlace& kept : {WindowPlace{0, 0, 3000, 2000, false}, WindowPlace{900, 600, 640, 400, false},
                                    WindowPlace{-300, 100, 640, 400, false}}) {
      SCOPED_TRACE(std::string(windowManager ? "with" : "without") + " a window manager, kept at " +
                   std::to_string(kept.x) + "," + std::to_string(kept.y) + " " + std::to_string(kept.width) + "x" +
                   std::to_string(kept.height));
      Keep(kept);
      const auto place = PlayAndRead();
      ASSERT_TRUE(place.has_value());
      ExpectWhollyOnTheScreen(*place);
    }
  }
}

// Under a window manager the window once came back 1 px to the right and 20 px lower at every
// start (the frame was put where the drawing area had been), until its controls left the screen;
// the window made for OpenGL (asked for here: on a machine without a graphics device the game's
// own choice is a software window) was made anew for its renderer.
TEST_F(WindowOnScreenTest, UnderAWindowManagerTheWindowComesBackExactlyWhereItStood) {
  XServer display({kScreenWidth, kScreenHeight, true});
  DRIFTSCALE_NEED_DISPLAY(display);
  for (const char* renderer : {"accelerated", "auto", "software"}) {
    setenv("DRIFTSCALE_RENDERER", renderer, 1);
    const WindowPlace kept{100, 200, 640, 400, false};
    Keep(kept);
    for (int start = 1; start <= 3; ++start) {
      EXPECT_EQ(PlayAndRead(), kept) << renderer << " drawing, start " << start;
    }
  }
  unsetenv("DRIFTSCALE_RENDERER");
}

}  // namespace
