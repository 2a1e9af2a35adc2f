#include <CLI/CLI.hpp>

#include "app/HeadlessRunner.h"
#include "app/RunOptions.h"
#include "app/WindowRunner.h"

int main(int argc, char** argv) {
  app::RunOptions options;
  CLI::App cli{"Driftscale: a small fish, a big sea."};
  cli.add_flag("--headless", options.headless, "Run without a window or audio, at 60 frames per game second");
  auto* frames = cli.add_option("--frames", options.frames, "Headless: number of frames to run");
  cli.add_option("--seconds", options.seconds, "Headless: game seconds to run")->excludes(frames);
  cli.add_option("--seed", options.seed, "Seed of the random source")->each([&](const std::string&) {
    options.seedGiven = true;
  });
  cli.add_option("--scene", options.scene, "Start in this scene");
  cli.add_option("--data-dir", options.dataDir, "Folder of the save file");
  cli.add_option("--screenshot", options.screenshot, "Headless: write the last frame to this PNG file");
  cli.add_flag("--autoplay", options.autoplay, "A bot plays");
  cli.add_option("--size", options.screenSize, "Headless: the screen's size, WIDTHxHEIGHT (e.g. 1024x768, 2520x1080)");
  cli.add_option("--tap", options.taps, "Headless: tap the shown control CONTROL at SECONDS (CONTROL@SECONDS, repeatable)");
  cli.add_option("--lose-focus-at", options.loseFocusAt, "Headless: the window loses its focus after these seconds");
  CLI11_PARSE(cli, argc, argv);

  if (!options.headless) return app::RunWindow(options);
  return app::RunHeadless(options);
}
