#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <vector>

#include "platform/device/Preferences.h"
#include "platform/device/StorageFolder.h"
#include "support/FreshFolder.h"
#include "support/RunProgram.h"

namespace {

using plat::WindowPlace;

// A window run on SDL's display-less drivers: the window's place goes through the real window.
class WindowPlaceTest : public testing::Test {
 protected:
  // The drivers go into this process's environment before a run starts, so that a program started
  // from it can inherit them.
  WindowPlaceTest() : folder_(Folder()) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // Static because the constructor calls it to build folder_, before the fixture has members to
  // use.
  static std::filesystem::path Folder() {
    return testing_support::FreshFolder("window");
  }
  // The stream is a temporary that closes at the end of the statement, so the text is written out
  // before a game starts.
  void Write(const std::string& text) { std::ofstream(*folder_.FilePath("preferences.json")) << text; }
  std::optional<WindowPlace> PlayAndRead() {
    const auto result = testing_support::RunProgram(testing_support::BuiltProgram("driftscale"),
                                                    {"--frames", "3", "--data-dir", folder_.Path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return plat::Preferences::Load(folder_).window;
  }

  plat::StorageFolder folder_;
};

TEST_F(WindowPlaceTest, TheWindowComesBackWhereItStoodAtItsSizeAndInFullScreen) {
  Write(R"({"window": {"x": 10, "y": 20, "width": 900, "height": 600, "fullScreen": false}})");
  EXPECT_EQ(PlayAndRead(), (WindowPlace{10, 20, 900, 600, false}));

  // Volume 0 is a real setting, not a missing one, and has to come through the run beside the
  // place.
  Write(R"({"musicVolume": 0, "window": {"x": 10, "y": 20, "width": 900, "height": 600, "fullScreen": true}})");
  EXPECT_EQ(PlayAndRead(), (WindowPlace{10, 20, 900, 600, true}));  // the windowed place is kept under it
  EXPECT_FLOAT_EQ(plat::Preferences::Load(folder_).musicVolume, 0.0f);
}

TEST_F(WindowPlaceTest, AWindowThatWasOnAScreenNoLongerThereOpensCentredAtItsSize) {
  Write(R"({"window": {"x": 50000, "y": 20, "width": 900, "height": 600, "fullScreen": false}})");
  const auto place = PlayAndRead();
  ASSERT_TRUE(place.has_value());
  // The centred x depends on the screen, so only a bound is checked: 50000 must be gone while 900
  // by 600 stays.
  EXPECT_LT(place->x, 2000);
  EXPECT_EQ(place->width, 900);
  EXPECT_EQ(place->height, 600);
}

TEST_F(WindowPlaceTest, ADamagedPreferencesFileStartsAtTheDefaultsAndIsMended) {
  Write("{\"window\": {\"x\": 1");
  const auto place = PlayAndRead();
  ASSERT_TRUE(place.has_value());
  // The default size, as far as the display-less driver's 1024x768 screen allows.
  EXPECT_GE(place->width, 1024);
  EXPECT_LE(place->width, 1280);
  EXPECT_EQ(place->height, 720);
  EXPECT_FALSE(place->fullScreen);
}

// F11 on and off, pressed through SDL's own queue: the window goes back to its windowed size and
// the game lays its screen out at that size again, not at the full screen's width. The run goes on
// for seconds after the second press: a loaded machine's sanitizer build can take most of a second
// for one hall frame, and the window's last resize is heard in the frame after the press.
TEST_F(WindowPlaceTest, FullScreenOnAndOffGivesTheWindowAndItsLayoutTheirSizeBack) {
  Write(R"({"window": {"x": 10, "y": 20, "width": 900, "height": 600, "fullScreen": false}})");
  const auto result = testing_support::RunProgram(
      testing_support::BuiltProgram("driftscale"),
      {"--seconds", "4", "--scene", "3Hall", "--full-screen-at", "0.3", "--full-screen-at", "0.9", "--data-dir",
       folder_.Path().string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::vector<std::string> screens;
  std::istringstream lines(result.err);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("screen ", 0) == 0) screens.push_back(line);
  }
  ASSERT_GE(screens.size(), 2u) << result.err;
  EXPECT_NE(screens.front(), "screen 900x600") << "full screen has a size of its own";
  EXPECT_EQ(screens.back(), "screen 900x600");
  EXPECT_EQ(plat::Preferences::Load(folder_).window, (WindowPlace{10, 20, 900, 600, false}));
}

}  // namespace
