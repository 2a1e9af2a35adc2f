#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class Engine;
}

namespace app {

// The taps a headless run was asked for ("resumeBtn@12.5"): at its frame each one presses and
// releases the middle of the named control where it shows, as a finger would, so that a run can
// be walked to a panel for its screenshot.
class HeadlessTaps {
 public:
  // Nothing when a tap is not CONTROL@SECONDS.
  static std::optional<HeadlessTaps> Parse(const std::vector<std::string>& taps, double frameSeconds);

  // Taps what is due at frame `frame`; a control that is not shown is written to stderr.
  void At(plat::Engine& engine, std::uint64_t frame) const;

 private:
  struct Tap {
    std::string control;
    std::uint64_t frame = 0;
  };
  std::vector<Tap> taps_;
};

}  // namespace app
