#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/desktop/DesktopBackends.h"
#include "support/LogCapture.h"

namespace {

// A desktop has no share chooser: the shared picture stays where the game saved it and standard
// error says where, so a developer can open it.
TEST(DesktopShareSheet, SaysWhereTheSharedPictureIsAndWithWhatText) {
  auto backends = plat::DesktopBackends();
  testing_support::LogCapture log;
  testing::internal::CaptureStderr();
  backends.shareSheet->Share("/home/player/.local/share/driftscale/screenshot.png", "Beat my distance!",
                             "Share with #Driftscale and get Coins!");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Share sheet (none on this device): /home/player/.local/share/driftscale/screenshot.png with "
            "\"Beat my distance!\"\n");
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
