#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/present/render/RendererChoice.h"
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

// Loads of the program, read from /proc while its window shows the hall, drawn as
// DRIFTSCALE_RENDERER says; and what it said on standard error.
struct HallRun {
  std::string maps;
  std::string err;
};

HallRun HallDrawnWith(const char* renderer) {
  const char* before = std::getenv("DRIFTSCALE_RENDERER");
  const std::string kept = before ? before : "";
  setenv("DRIFTSCALE_RENDERER", renderer, 1);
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
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  EXPECT_NE(ended.err.find("scene 3Hall"), std::string::npos) << ended.err;
  return {maps, ended.err};
}

void ExpectNoRasteriser(const HallRun& run, const char* how) {
  for (const char* rasteriser : {"_dri.so", "libgallium", "libGLX_mesa", "libGL.so", "libEGL"}) {
    EXPECT_EQ(run.maps.find(rasteriser), std::string::npos) << rasteriser << " is loaded, " << how;
  }
}

// DRIFTSCALE_RENDERER=software takes the path the game takes when it chooses software drawing
// itself: the window's picture goes to the screen as a plain image, with no OpenGL rasteriser
// behind it (drawing each frame twice cost three to six times the processor time).
TEST(SoftwareDrawing, AskedForItDrawsWithoutAnOpenGlRasteriser) {
  XServer display({});
  DRIFTSCALE_NEED_DISPLAY(display);
  ExpectNoRasteriser(HallDrawnWith("software"), "asked for software drawing");
}

// On a machine without a graphics device the game's own choice is software drawing from the
// start: the OpenGL libraries, which would stay loaded after trying them, never load.
TEST(SoftwareDrawing, WithoutAGraphicsDeviceTheGamesOwnChoiceLoadsNoOpenGl) {
  if (plat::GraphicsDeviceFound()) GTEST_SKIP() << "this machine has a graphics device";
  XServer display({});
  DRIFTSCALE_NEED_DISPLAY(display);
  const HallRun run = HallDrawnWith("auto");
  ExpectNoRasteriser(run, "the game's own choice");
  EXPECT_NE(run.err.find("no graphics device; drawing in software"), std::string::npos) << run.err;
}

}  // namespace
