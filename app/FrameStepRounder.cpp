/*
 * Works in replay units, so a step is a whole count and the remainder waits in `carried_`.
 */
#include "app/FrameStepRounder.h"

#include <algorithm>
#include <cmath>

#include "services/replay/ReplayFrames.h"

namespace app {
namespace {

constexpr double kSnapShare = 0.1;  // of a refresh

}  // namespace

FrameStepRounder::FrameStepRounder(double refreshSeconds)
    : refreshUnits_(std::max(1.0, std::round(refreshSeconds * game::ReplayStep::kPerSecond))) {}

double FrameStepRounder::Next(double seconds) {
  // At 60 Hz a refresh is 1000 units: a wanted 1080 steps 1000 and carries 80, a wanted 1101 stays
  // 1101.
  const double wanted = (seconds + carried_) * game::ReplayStep::kPerSecond;
  double units = std::max(0.0, std::round(wanted));
  if (std::fabs(wanted - refreshUnits_) <= kSnapShare * refreshUnits_) units = refreshUnits_;
  const double step = game::ReplayStep::Seconds(static_cast<std::uint32_t>(units));
  carried_ = seconds + carried_ - step;
  return step;
}

}  // namespace app
