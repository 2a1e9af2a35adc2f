/*
 * Checks that the desktop's sleep setting switches SDL's screen saver off and on.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/device/desktop/SdlScreenSleep.h"

namespace {

TEST(SdlScreenSleep, NeverSleepHoldsTheScreenSaverOffAndSystemSettingLetsItBack) {
  // The hint must come before the video start-up, which picks the driver; the dummy one needs no
  // display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  plat::SdlScreenSleep sleep;

  sleep.SetSleepTimeout(plat::SleepTimeout::SystemSetting);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  sleep.SetSleepTimeout(plat::SleepTimeout::NeverSleep);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());

  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
