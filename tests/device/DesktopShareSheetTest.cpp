#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/desktop/DesktopBackends.h"
#include "support/LogCapture.h"

namespace {

// A desktop has no share chooser: the shared picture stays where the game saved it and the log
// says where, so a developer can open it.
TEST(DesktopShareSheet, SaysWhereTheSharedPictureIsAndWithWhatText) {
  auto backends = plat::DesktopBackends();
  testing_support::LogCapture log;
  backends.shareSheet->Share("/home/player/.local/share/driftscale/screenshot.png", "Beat my distance!",
                             "Share with #Driftscale and get Coins!");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Share sheet (none on this device): "
                                                  "/home/player/.local/share/driftscale/screenshot.png with "
                                                  "\"Beat my distance!\""});
}

}  // namespace
