#pragma once

#include <memory>

#include "platform/device/DeviceBackends.h"
#include "platform/device/ScratchFolder.h"
#include "platform/device/Settings.h"
#include "platform/device/StorageFolder.h"
#include "platform/engine/EngineSystem.h"

namespace plat {

// Everything the game asks of the device beyond input: the private storage folder, the settings and
// the device services. It is an engine system, so a component reaches it as
// `engine.System<plat::Device>()`.
//
// The runner adds the one it wants before the first scene:
//   engine.AddSystem<plat::Device>(plat::StorageFolder(plat::DesktopDataFolder(options.dataDir)),
//                                  plat::Settings::Load(plat::AssetPath("settings.json")),
//                                  options.headless ? plat::RecordingBackends() : plat::DesktopBackends());
// When nobody added one, the first request makes the default: recording backends, default settings
// and a scratch folder that goes away with the engine, so a test can never open a browser, send a
// ping or write into a player's data.
class Device : public EngineSystem {
 public:
  Device();
  Device(StorageFolder storage, Settings settings, DeviceBackends backends);

  const StorageFolder& storage() const { return storage_; }
  Settings& settings() { return settings_; }
  UrlOpener& urlOpener() { return *backends_.urlOpener; }
  ShareSheet& shareSheet() { return *backends_.shareSheet; }
  Reachability& reachability() { return *backends_.reachability; }
  GameService& gameService() { return *backends_.gameService; }
  NotificationScheduler& notifications() { return *backends_.notifications; }
  ScreenSleep& screenSleep() { return *backends_.screenSleep; }
  FileTransfer& fileTransfer() { return *backends_.fileTransfer; }
  bool keysAndMouse() const { return backends_.keysAndMouse; }

 private:
  std::unique_ptr<ScratchFolder> scratch_;  // only for the default device; declared first, ends last
  StorageFolder storage_;
  Settings settings_;
  DeviceBackends backends_;
};

}  // namespace plat
