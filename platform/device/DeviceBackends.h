#pragma once

#include <memory>

#include "platform/device/FileTransfer.h"
#include "platform/device/GameService.h"
#include "platform/device/NotificationScheduler.h"
#include "platform/device/Reachability.h"
#include "platform/device/ScreenSleep.h"
#include "platform/device/ShareSheet.h"
#include "platform/device/UrlOpener.h"

namespace plat {

// One backend for each device service: DesktopBackends() for a window run, BrowserBackends() for
// the page, RecordingBackends() for tests and headless runs (an Android set would sit beside them).
struct DeviceBackends {
  std::unique_ptr<UrlOpener> urlOpener;
  std::unique_ptr<ShareSheet> shareSheet;
  std::unique_ptr<Reachability> reachability;
  std::unique_ptr<GameService> gameService;
  std::unique_ptr<NotificationScheduler> notifications;
  std::unique_ptr<ScreenSleep> screenSleep;
  std::unique_ptr<FileTransfer> fileTransfer;
  // The player has a keyboard and a mouse beside (or instead of) a touch screen: a desktop window.
  bool keysAndMouse = false;
};

}  // namespace plat
