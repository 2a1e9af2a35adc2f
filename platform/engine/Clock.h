#pragma once

#include <cstdint>

namespace plat {

// The clocks every component reads. Game time runs with the time scale; real time ignores it.
// Clocks are kept in double so that deadlines compare exactly over long runs.
struct Clock {
  double frameTime = 0.0;          // game seconds of this frame (scaled)
  double unscaledFrameTime = 0.0;  // real seconds of this frame
  double gameTime = 0.0;           // game seconds since start
  double realTime = 0.0;           // real seconds since start
  double fixedStep = 0.02;         // game seconds per fixed step
  double fixedTime = 0.0;          // game time of the last fixed step
  float timeScale = 1.0f;          // 0 stops game time and fixed steps
  std::uint64_t frame = 0;         // frames begun since start
  bool inFixedStep = false;        // true while fixed steps run: frameTime reads the fixed step then

  // What a component should use as "dt" where it is called: the fixed step inside fixed steps.
  float DeltaTime() const { return static_cast<float>(inFixedStep ? fixedStep : frameTime); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledFrameTime); }
};

}  // namespace plat
