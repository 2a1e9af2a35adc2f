#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/FreshFolder.h"
#include "support/RunProgram.h"

namespace {

// A window run whose sound device cannot open, as on a machine without a sound card: ALSA is asked
// for a device that does not exist. The player reads the game's one line, not the library's own.
TEST(NoSoundCard, AWindowSaysOnceThatItPlaysSilentlyAndALSASaysNothing) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "driftscale-no-such-device", 1);
  const auto result = testing_support::RunProgram(
      testing_support::BuiltProgram("driftscale"),
      {"--frames", "3", "--data-dir", testing_support::FreshFolder("no-sound-card").string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.err, testing::HasSubstr("playing silently"));
  EXPECT_THAT(result.err, testing::Not(testing::HasSubstr("ALSA lib")));
}

}  // namespace
