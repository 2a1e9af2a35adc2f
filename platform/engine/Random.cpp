/*
 * Maps raw 32-bit draws onto ranges; an empty integer range returns without drawing, leaving the
 * sequence where it was.
 */
#include "platform/engine/Random.h"

namespace plat {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first because the span can exceed int: from -2000000000 to 2000000000 it is
  // 4000000000.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  const std::uint64_t wide = (static_cast<std::uint64_t>(bits_()) << 32) | bits_();
  return static_cast<int>(min + static_cast<std::int64_t>(wide % span));
}

float Random::Range(float min, float max) {
  const double unit = static_cast<double>(bits_()) / 4294967295.0;  // [0, 1] inclusive
  const auto low = static_cast<double>(min);
  return static_cast<float>(low + (static_cast<double>(max) - low) * unit);
}

}  // namespace plat
