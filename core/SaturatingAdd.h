#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// a + b held to the range of an int: a balance or a lifetime counter that has reached the end of
// its range (only a hand-edited save gets there) stays at it rather than running over.
constexpr int SaturatingAdd(int a, int b) {
  constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::int64_t{a} + b, kLowest, kHighest));
}

}  // namespace game
