#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/HeadlessRunner.h"
#ifdef __EMSCRIPTEN__
#include "app/browser/BrowserRunner.h"
#endif
#include "app/OptionValues.h"
#include "app/QuitSignals.h"
#include "app/ReplayPlayer.h"
#include "app/RunOptions.h"
#include "app/WindowRunner.h"
#include "scenes/Scenes.h"

namespace {

// A check for one option's values: CLI11 names the option in front of the message it gives.
template <class Parse>
CLI::Validator Wants(const std::string& what, Parse parse) {
  return CLI::Validator(
      [what, parse](std::string& value) { return parse(value) ? std::string() : "wants " + what + ", not " + value; },
      what);
}

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

constexpr const char* kDataFolderHelp =
    "The data folder keeps the save file \"tolvo.games\" and this machine's preferences.json: --data-dir DIR, or\n"
    "by default $XDG_DATA_HOME/driftscale, which is ~/.local/share/driftscale when XDG_DATA_HOME is unset.";

// Pictures are decoded into buffers of megabytes, on several threads, and freed once they are
// textures. The C library would otherwise raise its threshold for giving such buffers their own
// pages after the first one is freed, and later ones would stay in its heaps after they are freed.
void KeepLargeBuffersReturnable() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// A file or folder option given an empty value would quietly mean something else (the player's
// own save, no screenshot).
CLI::Validator NotEmpty() {
  return CLI::Validator([](std::string& value) { return value.empty() ? std::string("wants a path, not an empty one") : std::string(); },
                        "PATH");
}

}  // namespace

int main(int argc, char** argv) {
  KeepLargeBuffersReturnable();
  app::RunOptions options;
  CLI::App cli{"Driftscale: a small fish, a big sea."};
  cli.set_version_flag("--version", "driftscale " DRIFTSCALE_VERSION);
  cli.footer(kDataFolderHelp);
  const std::vector<std::string> sceneNames = scenes::SceneNames();
  const auto seconds = Wants("seconds from 0 to 100000000", app::ParseSeconds);
  cli.add_flag("--headless", options.headless, "Run without a window or audio, at 60 frames per game second");
  auto* frames = cli.add_option("--frames", options.frames, "Headless: number of frames to run")
                     ->check(Wants("a number of frames", app::ParseFrames));
  cli.add_option("--seconds", options.seconds, "Headless: game seconds to run")->excludes(frames)->check(seconds);
  cli.add_option("--seed", options.seed, "Seed of the random source")->each([&](const std::string&) {
    options.seedGiven = true;
  });
  cli.add_option("--scene", options.scene, "Start in this scene: " + Listed(sceneNames))
      ->check(Wants("one of " + Listed(sceneNames), [&sceneNames](const std::string& name) {
        return std::find(sceneNames.begin(), sceneNames.end(), name) != sceneNames.end();
      }).description("SCENE"));
  cli.add_option("--data-dir", options.dataDir, "Folder of the save file (default: see below)")->check(NotEmpty());
  cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file")->check(NotEmpty());
  cli.add_flag("--autoplay", options.autoplay, "A bot plays");
  cli.add_flag("--random-tapper", options.randomTapper,
               "Headless: a player holds the screen and lets go at random and presses nothing else");
  cli.add_option("--run-report", options.runReport,
                 "Headless: at the end, write a JSON report of the first stage run (length, distance, what took the "
                 "fish's health and ended the run, coins, ducks, goals, bosses) to this file");
  cli.add_option("--size", options.screenSize, "Headless: the screen's size, WIDTHxHEIGHT (e.g. 1024x768, 2520x1080)")
      ->check(Wants("WIDTHxHEIGHT, each from 1 to 16384", app::ParseScreenSize));
  cli.add_option("--tap", options.taps,
                 "Tap the shown control CONTROL at SECONDS (CONTROL@SECONDS, repeatable; in a window, seconds of real time)")
      ->check(Wants("CONTROL@SECONDS", app::ParseTap));
  cli.add_option("--key", options.keys,
                 "Headless: press KEY at SECONDS (KEY@SECONDS, repeatable; up, down, left, right, confirm, back, pause, "
                 "space, slot1 to slot5)")
      ->check(Wants("KEY@SECONDS", app::ParseTap));
  cli.add_option("--lose-focus-at", options.loseFocusAt, "Headless: the window loses its focus after these seconds")
      ->check(seconds);
  cli.add_option("--frame-log", options.frameLog, "Window: write each frame's length, work and scene to this file")
      ->check(NotEmpty());
  cli.add_option("--full-screen-at", options.fullScreenAt,
                 "Window: F11 (full screen on or off) is pressed after these seconds (repeatable)")
      ->check(seconds);
  cli.add_option("--finger", options.fingers,
                 "Window: a finger touches the window at FX,FY (fractions of its width and height) at SECONDS of real "
                 "time and lifts 0.4 s later (FX,FY@SECONDS, repeatable)")
      ->check(Wants("FX,FY@SECONDS", app::ParseFinger));
  cli.add_flag("--record", options.record,
               "Headless: keep the replays of its runs beside the save, as a window does");
  cli.add_option("--replay", options.replay,
                 "Play a replay file again (in a window, or with --headless) and check that its end matches")
      ->check(NotEmpty());
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return cli.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "driftscale: %s\nRun with --help for the options.\n", error.what());
    return 2;
  }

#ifdef __EMSCRIPTEN__
  // The page's options come from its address (shell.html): only --seed and --autoplay.
  return app::RunBrowser(options);
#else
  const app::QuitSignals signals;  // a closed terminal, a kill or Ctrl+C end the game as closing its window does
  if (!options.headless) return app::RunWindow(options);
  if (!options.replay.empty()) return app::RunReplayHeadless(options);
  return app::RunHeadless(options);
#endif
}
