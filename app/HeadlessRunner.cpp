#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr std::uint64_t kDefaultFrames = 60 * 10;

std::uint64_t FramesToRun(const RunOptions& options) {
  if (options.frames) return *options.frames;
  if (options.seconds) return static_cast<std::uint64_t>(std::llround(*options.seconds / kFrameSeconds));
  return kDefaultFrames;
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  plat::EngineConfig config;
  if (options.seedGiven) config.seed = options.seed;
  plat::Engine engine(config);
  scenes::RegisterScenes(engine);

  const std::string first = options.scene.empty() ? scenes::StartScene() : options.scene;
  if (!engine.HasScene(first)) {
    std::fprintf(stderr, "driftscale: no scene named %s\n", first.c_str());
    return 2;
  }
  engine.LoadScene(first);

  const std::uint64_t frames = FramesToRun(options);
  for (std::uint64_t i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Step(kFrameSeconds);
  engine.SendAppQuit();
  return 0;
}

}  // namespace app
