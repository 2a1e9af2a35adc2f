#pragma once

#include <span>
#include <vector>

namespace game {

// The heights a past run's fish swam at, one per metre of its distance meter (metre 0 first), in
// world units: what the ghost of that run follows. Between two metres the height goes straight
// from one to the next; before the first and past the last it holds.
class GhostTrack {
 public:
  GhostTrack() = default;
  explicit GhostTrack(std::vector<float> heights) : heights_(std::move(heights)) {}
  // From heights kept in hundredths of a world unit (as a replay keeps them).
  static GhostTrack FromHundredths(std::span<const int> hundredths);

  bool Empty() const { return heights_.empty(); }
  // The distance the run reached: its last metre.
  float End() const { return heights_.empty() ? 0.0f : static_cast<float>(heights_.size() - 1); }
  float HeightAt(float metres) const;

 private:
  std::vector<float> heights_;
};

}  // namespace game
