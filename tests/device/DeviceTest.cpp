/*
 * Checks the Device system, which gathers the storage folder, the settings and the backends for
 * the phone's services. An engine that was given no Device makes one from recording backends and a
 * temporary folder, while a runner can add its own with a folder that stays. The remaining tests
 * look at the backends directly: what the desktop ones print, and how the recording ones play back
 * a chosen file or a sign-in answer.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/Device.h"
#include "platform/device/desktop/DesktopBackends.h"
#include "platform/device/recording/RecordingBackends.h"
#include "platform/device/recording/RecordingFileTransfer.h"
#include "platform/device/recording/RecordingGameService.h"
#include "platform/device/recording/RecordingNotificationScheduler.h"
#include "platform/device/recording/RecordingReachability.h"
#include "platform/device/recording/RecordingScreenSleep.h"
#include "platform/device/recording/RecordingShareSheet.h"
#include "platform/device/recording/RecordingUrlOpener.h"
#include "platform/engine/Engine.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

TEST(Device, AnEngineWithoutOneGetsRecordersAndAScratchFolderThatGoesWithIt) {
  // Declared outside the block so the path can still be looked up after the engine, and the
  // scratch folder with it, has gone.
  fs::path folder;
  {
    plat::Engine engine;
    auto& device = engine.System<plat::Device>();
    // Asking again must return the same Device. A second one would have its own folder and
    // recorders, and a test would inspect recorders the game never used.
    EXPECT_EQ(&engine.System<plat::Device>(), &device);
    EXPECT_NE(dynamic_cast<plat::RecordingUrlOpener*>(&device.urlOpener()), nullptr);
    EXPECT_NE(dynamic_cast<plat::RecordingReachability*>(&device.reachability()), nullptr);
    EXPECT_NE(dynamic_cast<plat::RecordingShareSheet*>(&device.shareSheet()), nullptr);
    EXPECT_NE(dynamic_cast<plat::RecordingGameService*>(&device.gameService()), nullptr);
    EXPECT_NE(dynamic_cast<plat::RecordingNotificationScheduler*>(&device.notifications()), nullptr);
    EXPECT_NE(dynamic_cast<plat::RecordingScreenSleep*>(&device.screenSleep()), nullptr);
    EXPECT_NE(dynamic_cast<plat::RecordingFileTransfer*>(&device.fileTransfer()), nullptr);
    EXPECT_TRUE(device.fileTransfer().Available());  // so tests reach the controls that use it
    EXPECT_TRUE(device.settings().probeAddress.empty());

    folder = device.storage().Path();
    // A path with no parent would be a bare name in the working folder, or empty.
    EXPECT_NE(folder.parent_path(), fs::path());
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before its existence is checked. It also makes sure the folder is removed even when it holds
    // something.
    device.storage().Create("tolvo.games") << "x";
    EXPECT_TRUE(fs::exists(folder / "tolvo.games"));
  }
  EXPECT_FALSE(fs::exists(folder));
}

TEST(Device, TheRunnersDeviceKeepsItsFolderAndSettings) {
  plat::ScratchFolder scratch;
  plat::Settings settings;
  settings.storePage = "https://driftscale.example/store";
  {
    plat::Engine engine;
    // The Device has to be added before the first System call for it, because that call would
    // otherwise make the default one with its scratch folder.
    engine.AddSystem<plat::Device>(plat::StorageFolder(scratch.Path() / "data"), settings, plat::RecordingBackends());
    auto& device = engine.System<plat::Device>();
    EXPECT_EQ(device.storage().Path(), scratch.Path() / "data");
    EXPECT_EQ(device.settings().storePage, settings.storePage);
    device.storage().Create("tolvo.games") << "kept";
  }
  // The engine is gone here but the scratch folder around the data is not, so the file shows that
  // a StorageFolder leaves its contents behind. Only the ScratchFolder deletes them, at the end of
  // the test.
  EXPECT_TRUE(fs::exists(scratch.Path() / "data" / "tolvo.games"));
}

TEST(Device, EveryServiceNeedsABackend) {
  plat::ScratchFolder scratch;
  auto backends = plat::RecordingBackends();
  // One empty backend is enough for the constructor to throw, so a gap shows at start-up and not
  // as a null call in the middle of a game.
  backends.reachability.reset();
  EXPECT_THROW(plat::Device(plat::StorageFolder(scratch.Path()), {}, std::move(backends)), std::invalid_argument);
}

// Desktop runs have no share sheet, game service or notification centre: each request is a line on
// standard error, and none reaches the game's log.
TEST(Device, DesktopStandInsSayWhatThePhoneWouldHaveDoneOnStandardError) {
  auto backends = plat::DesktopBackends();
  testing_support::LogCapture log;
  // Capturing starts after the backends are made, so only the output of the three requests below
  // is compared.
  testing::internal::CaptureStderr();
  backends.shareSheet->Share("/data/screenshot.png", "Look!", "Share");
  backends.notifications->CancelAll();
  backends.notifications->Schedule({.title = "Your free coin is ready",
                                    .message = "Open the game and get it Now!",
                                    .delay = std::chrono::hours(5)});
  // This call also ends the capture, so it comes before the checks; their own messages then reach
  // standard error as usual.
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(said,
            "Share sheet (none on this device): /data/screenshot.png with \"Look!\"\n"
            "Notifications: all cancelled\n"
            "Notifications: in 5 h \"Your free coin is ready\": Open the game and get it Now!\n");
}

// A desktop's save is a plain file in its data folder already: no transfer of the game's own.
TEST(Device, TheDesktopHandsNoFilesOver) { EXPECT_FALSE(plat::DesktopBackends().fileTransfer->Available()); }

// As a page takes a chosen file: once, and no more of it than asked for plus one byte.
TEST(Device, TheRecordedChoiceArrivesOnceAndCutToTheBytesAskedFor) {
  plat::RecordingFileTransfer transfer;
  // Nothing has been chosen yet, which is reported as no value and not as an empty file.
  EXPECT_EQ(transfer.TakeChosen(), std::nullopt);
  transfer.toChoose = std::vector<std::uint8_t>(10, 7);
  // The choice holds ten bytes and the limit is four, so 4 + 1 = 5 bytes arrive. The extra byte is
  // how a receiver can tell a file that is too long from one that just fits.
  transfer.Choose(4);
  EXPECT_EQ(transfer.TakeChosen(), std::vector<std::uint8_t>(5, 7));
  // The first take empties the slot, so a game that asks on each frame handles a chosen file once.
  EXPECT_EQ(transfer.TakeChosen(), std::nullopt);
}

TEST(Device, SignInAnswersItsCallback) {
  plat::RecordingGameService service;
  std::vector<bool> answers;
  // The service refuses sign-in until signInSucceeds is set, so the first answer is false and the
  // second true. Both arrive without a frame being run, and a refusal still calls back, so a
  // caller is not left waiting.
  service.Authenticate([&](bool signedIn) { answers.push_back(signedIn); });
  service.signInSucceeds = true;
  service.Authenticate([&](bool signedIn) { answers.push_back(signedIn); });
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(service.signInRequests, 2);
}

}  // namespace
