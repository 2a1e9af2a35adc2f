#pragma once

namespace plat {

enum class SleepTimeout { NeverSleep, SystemSetting };

// Whether the screen may dim and sleep while the game runs.
class ScreenSleep {
 public:
  virtual ~ScreenSleep() = default;

  virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
};

}  // namespace plat
