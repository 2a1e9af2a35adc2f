/*
 * Builds a height track from whole hundredths and reads it back at fractional metres by linear
 * interpolation.
 */
#include "run/feel/GhostTrack.h"

#include <algorithm>
#include <cmath>

namespace game {

GhostTrack GhostTrack::FromHundredths(std::span<const int> hundredths) {
  std::vector<float> heights;
  heights.reserve(hundredths.size());
  for (const int each : hundredths) heights.push_back(static_cast<float>(each) / 100.0f);
  return GhostTrack(std::move(heights));
}

float GhostTrack::HeightAt(float metres) const {
  if (heights_.empty()) return 0.0f;
  const float held = std::clamp(metres, 0.0f, End());
  const auto below = static_cast<std::size_t>(std::floor(held));
  // At End() there is no next height to blend with. Otherwise, heights 1, 2, 4 at metre 1.5 give
  // 3.
  if (below + 1 >= heights_.size()) return heights_.back();
  const float share = held - static_cast<float>(below);
  return heights_[below] + (heights_[below + 1] - heights_[below]) * share;
}

}  // namespace game
