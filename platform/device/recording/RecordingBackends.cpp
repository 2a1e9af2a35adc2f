/*
 * Builds a set in which every service is a recorder; BrowserBackends starts from it and replaces
 * one member.
 */
#include "platform/device/recording/RecordingBackends.h"

#include "platform/device/recording/RecordingFileTransfer.h"
#include "platform/device/recording/RecordingGameService.h"
#include "platform/device/recording/RecordingNotificationScheduler.h"
#include "platform/device/recording/RecordingReachability.h"
#include "platform/device/recording/RecordingScreenSleep.h"
#include "platform/device/recording/RecordingShareSheet.h"
#include "platform/device/recording/RecordingUrlOpener.h"

namespace plat {

DeviceBackends RecordingBackends() {
  // Filled by position, in the same order of services as DesktopBackends. The recorders are made
  // without arguments here, while the desktop set chooses an Echo for three of them.
  return {std::make_unique<RecordingUrlOpener>(),   std::make_unique<RecordingShareSheet>(),
          std::make_unique<RecordingReachability>(), std::make_unique<RecordingGameService>(),
          std::make_unique<RecordingNotificationScheduler>(), std::make_unique<RecordingScreenSleep>(),
          std::make_unique<RecordingFileTransfer>()};
}

}  // namespace plat
