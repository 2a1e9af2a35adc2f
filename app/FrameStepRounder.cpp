#include "app/FrameStepRounder.h"

#include <algorithm>
#include <cmath>

#include "services/replay/ReplayFrames.h"

namespace app {

double FrameStepRounder::Next(double seconds) {
  const double wanted = seconds + carried_;
  const double units = std::max(0.0, std::round(wanted * game::ReplayStep::kPerSecond));
  const double step = game::ReplayStep::Seconds(static_cast<std::uint32_t>(units));
  carried_ = wanted - step;
  return step;
}

}  // namespace app
