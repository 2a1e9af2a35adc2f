#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"

namespace plat {
class Engine;
}

namespace app {

// The taps a run was asked for ("resumeBtn@12.5"): at its moment each one presses and releases the
// middle of the named control where it shows, as a finger would, so that a run can be walked to a
// panel for its screenshot (headless, at its frame) or through the scenes for a measurement (in a
// window, at its second of real time). Keys asked for ("down@3") go down at their frame and up a
// frame later (headless), so that the keyboard's focus can be walked and drawn too. Keys: up, down,
// left, right, confirm, back, pause, space, slot1 to slot5.
class HeadlessTaps {
 public:
  // Nothing when a tap is not CONTROL@SECONDS or a key not KEY@SECONDS with a known key.
  static std::optional<HeadlessTaps> Parse(const std::vector<std::string>& taps, const std::vector<std::string>& keys,
                                           double frameSeconds);

  // Taps and keys what is due at frame `frame`; a control that is not shown is written to stderr.
  void At(plat::Engine& engine, std::uint64_t frame) const;
  // Taps what is due from `from` seconds into the run until before `to`.
  void Between(plat::Engine& engine, double from, double to) const;

 private:
  struct Tap {
    std::string control;
    std::uint64_t frame = 0;
    double seconds = 0.0;
  };

  struct KeyPress {
    plat::Key key = plat::Key::Other;
    std::uint64_t frame = 0;
  };

  static void Press(plat::Engine& engine, const Tap& tap);
  std::vector<Tap> taps_;
  std::vector<KeyPress> keys_;
};

}  // namespace app
