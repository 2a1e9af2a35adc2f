#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/FreshFolder.h"
#include "support/RunProgram.h"
#include "support/XServer.h"

namespace {

using testing_support::BuiltProgram;
using testing_support::RunningProgram;
using testing_support::XServer;

std::string Text(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// DRIFTSCALE_RENDERER=software takes the path the game takes when it chooses software drawing
// itself: the window's picture goes to the screen as a plain image, with no OpenGL rasteriser
// behind it (drawing each frame twice cost three to six times the processor time).
TEST(SoftwareDrawing, AskedForItDrawsWithoutAnOpenGlRasteriser) {
  XServer display({});
  DRIFTSCALE_NEED_DISPLAY(display);
  const char* before = std::getenv("DRIFTSCALE_RENDERER");
  const std::string kept = before ? before : "";
  setenv("DRIFTSCALE_RENDERER", "software", 1);
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::filesystem::path data = testing_support::FreshFolder("software");
  RunningProgram game(BuiltProgram("driftscale"), {"--seconds", "60", "--scene", "3Hall", "--data-dir", data.string()},
                      (data / "game").string());
  if (before) setenv("DRIFTSCALE_RENDERER", kept.c_str(), 1);
  else unsetenv("DRIFTSCALE_RENDERER");
  for (int wait = 0; wait < 400 && game.ErrSoFar().find("scene 3Hall") == std::string::npos; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // frames drawn and shown
  const std::string maps = Text("/proc/" + std::to_string(game.Pid()) + "/maps");
  const auto ended = game.Stop(SIGTERM);
  ASSERT_EQ(ended.exitCode, 0) << ended.err;
  ASSERT_NE(ended.err.find("scene 3Hall"), std::string::npos) << ended.err;
  for (const char* rasteriser : {"_dri.so", "libgallium", "libGLX_mesa"}) {
    EXPECT_EQ(maps.find(rasteriser), std::string::npos) << rasteriser << " is loaded";
  }
}

}  // namespace
