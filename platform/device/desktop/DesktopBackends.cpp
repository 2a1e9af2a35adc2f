/*
 * Puts together the device services of a desktop window run: working backends for the browser,
 * network and screen saver, recorders for the others.
 */
#include "platform/device/desktop/DesktopBackends.h"

#include "platform/device/desktop/SdlScreenSleep.h"
#include "platform/device/desktop/TcpReachability.h"
#include "platform/device/desktop/XdgUrlOpener.h"
#include "platform/device/recording/RecordingFileTransfer.h"
#include "platform/device/recording/RecordingGameService.h"
#include "platform/device/recording/RecordingNotificationScheduler.h"
#include "platform/device/recording/RecordingShareSheet.h"

namespace plat {

DeviceBackends DesktopBackends() {
  // Values are matched by position, so their order matters. The recorders' flags sign the local
  // player in (true) and make file transfer unavailable (false).
  return {std::make_unique<XdgUrlOpener>(),
          std::make_unique<RecordingShareSheet>(Echo::ToStandardError),
          std::make_unique<TcpReachability>(),
          std::make_unique<RecordingGameService>(Echo::ToStandardError, true),
          std::make_unique<RecordingNotificationScheduler>(Echo::ToStandardError),
          std::make_unique<SdlScreenSleep>(),
          std::make_unique<RecordingFileTransfer>(false),
          true};
}

}  // namespace plat
