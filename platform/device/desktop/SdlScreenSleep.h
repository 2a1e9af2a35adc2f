#pragma once

#include "platform/device/ScreenSleep.h"

namespace plat {

// The desktop's screen saver through SDL. SDL keeps the wish only while its video part is running
// (a window run), and starts it with the screen saver held off.
class SdlScreenSleep : public ScreenSleep {
 public:
  void SetSleepTimeout(SleepTimeout timeout) override;
};

}  // namespace plat
