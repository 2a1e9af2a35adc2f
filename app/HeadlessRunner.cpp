#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/GameStart.h"
#include "app/HeadlessTaps.h"
#include "app/OptionValues.h"
#include "app/QuitSignals.h"
#include "platform/engine/Engine.h"
#include "platform/present/render/HeadlessScreenshot.h"
#include "run/report/RunReport.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr std::uint64_t kDefaultFrames = 60 * 10;

// A frame count wins over seconds. The division is rounded, not cut, because a quotient a hair
// below a whole number would lose a frame: 2.5 s gives 150 frames.
std::uint64_t FramesToRun(const RunOptions& options) {
  if (options.frames) return *options.frames;
  if (options.seconds) return static_cast<std::uint64_t>(std::llround(*options.seconds / kFrameSeconds));
  return kDefaultFrames;
}

// The screen of the run as the window would report it, so that other shapes can be drawn.
bool SetScreenSize(plat::Engine& engine, const std::string& size) {
  if (size.empty()) return true;
  const std::optional<ScreenSize> parsed = ParseScreenSize(size);
  if (!parsed) {
    std::fprintf(stderr, "driftscale: --size wants WIDTHxHEIGHT, not %s\n", size.c_str());
    return false;
  }
  engine.input().Push({.type = plat::InputEvent::Type::Resized, .width = parsed->width, .height = parsed->height});
  return true;
}

std::optional<std::uint64_t> FocusLossFrame(const RunOptions& options) {
  if (!options.loseFocusAt) return std::nullopt;
  return static_cast<std::uint64_t>(std::llround(*options.loseFocusAt / kFrameSeconds));
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  plat::EngineConfig config;
  if (options.seedGiven) config.seed = options.seed;
  plat::Engine engine(config);
  if (!SetScreenSize(engine, options.screenSize)) return 2;
  const std::optional<HeadlessTaps> taps = HeadlessTaps::Parse(options.taps, options.keys, kFrameSeconds);
  if (!taps) {
    std::fprintf(stderr, "driftscale: --tap wants CONTROL@SECONDS, --key KEY@SECONDS\n");
    return 2;
  }
  if (!StartGame(engine, options, Backend::Headless)) return 2;
  const game::RunReport* report = options.runReport.empty() ? nullptr : &game::RunReport::Attach(engine);

  // Every frame runs on the null canvas; only the last one is drawn when a screenshot is asked for.
  std::optional<plat::HeadlessScreenshot> screenshot;
  if (!options.screenshot.empty()) screenshot.emplace(engine, options.screenshot);
  const std::uint64_t frames = FramesToRun(options);
  const std::optional<std::uint64_t> focusLoss = FocusLossFrame(options);
  // A reported run's program ends once the run is over and its stage left (the finish led on).
  for (std::uint64_t i = 0; i < frames && !engine.QuitRequested() && !(report && report->Done()); ++i) {
    if (QuitSignals::Received()) break;
    if (focusLoss == i) engine.input().Push({.type = plat::InputEvent::Type::FocusLost});
    taps->At(engine, i);
    if (screenshot && i + 1 == frames) screenshot->Arm();
    engine.Step(kFrameSeconds);
  }
  EndGame(engine);
  if (report && !report->Write(options.runReport)) {
    std::fprintf(stderr, "driftscale: could not write the run report %s\n", options.runReport.c_str());
    return 3;
  }
  if (screenshot && !screenshot->Finish()) {
    std::fprintf(stderr, "driftscale: could not write the screenshot %s\n", options.screenshot.c_str());
    return 3;
  }
  return 0;
}

}  // namespace app
