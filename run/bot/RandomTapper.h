#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Random.h"

namespace plat {
class Engine;
}  // namespace plat

namespace game {

// A player who does not look: it holds the screen and lets go at random moments, a few times a
// second, and presses nothing else (no control, no panel, no key). A measure of what the rules
// give to input with no aim. It lives through scene changes and does nothing where there is no
// player fish or while the game stands still.
class RandomTapper : public plat::Component {
 public:
  explicit RandomTapper(std::uint32_t seed) : random_(seed) {}

  // Puts a tapper into the engine; it takes its chance from the engine's random source, so a
  // seeded run repeats.
  static RandomTapper& Attach(plat::Engine& engine);

  void OnUpdate() override;

 private:
  plat::Random random_;
  bool holding_ = false;
  double nextChange_ = 0.0;  // real seconds
};

}  // namespace game
