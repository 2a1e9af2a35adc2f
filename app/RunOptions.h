#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks of one run of the program.
struct RunOptions {
  bool headless = false;
  std::optional<std::uint64_t> frames;
  std::optional<double> seconds;
  std::uint32_t seed = 0;
  bool seedGiven = false;
  std::string scene;     // empty: the start-up scene
  std::string dataDir;   // empty: the platform's per-user data folder
  std::string screenshot;
  bool autoplay = false;
  bool randomTapper = false;           // headless: a player holds and lets go at random, nothing else
  std::string runReport;               // headless: the JSON report of the run written here at the end
  std::string screenSize;              // headless: "WIDTHxHEIGHT" in pixels; empty: 1280x720
  std::vector<std::string> taps;       // headless: "CONTROL@SECONDS", a finger tapping a shown control then
  std::vector<std::string> keys;       // headless: "KEY@SECONDS", a key pressed then
  std::optional<double> loseFocusAt;  // headless: seconds into the run when the window loses its focus
  std::string frameLog;                // window: file of each frame's times and scene (scripts/bench-game)
  std::vector<double> fullScreenAt;   // window: seconds into the run when F11 is pressed
  std::vector<std::string> fingers;    // window: "FX,FY@SECONDS", a finger that touches there then
  bool record = false;                 // headless: keep the replays of its runs, as a window does
  std::string replay;                  // a replay file to play again and check
};

}  // namespace app
