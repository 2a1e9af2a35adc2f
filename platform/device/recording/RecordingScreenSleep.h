#pragma once

#include <vector>

#include "platform/device/ScreenSleep.h"

namespace plat {

// Keeps every sleep-timeout request, in order.
class RecordingScreenSleep : public ScreenSleep {
 public:
  void SetSleepTimeout(SleepTimeout timeout) override { requests.push_back(timeout); }

  std::vector<SleepTimeout> requests;
};

}  // namespace plat
