/*
 * Builds a device in one of two ways, on a scratch folder with recording backends or from parts
 * the caller hands over.
 */
#include "platform/device/Device.h"

#include <stdexcept>

#include "platform/device/recording/RecordingBackends.h"

namespace plat {
namespace {

// The accessors dereference the backends unchecked, so a missing one is refused here.
DeviceBackends Checked(DeviceBackends backends) {
  if (!backends.urlOpener || !backends.shareSheet || !backends.reachability || !backends.gameService ||
      !backends.notifications || !backends.screenSleep || !backends.fileTransfer) {
    throw std::invalid_argument("a device needs a backend for every service");
  }
  return backends;
}

}  // namespace

// scratch_ is initialised before storage_, which needs its path.
Device::Device()
    : scratch_(std::make_unique<ScratchFolder>()), storage_(scratch_->Path()), backends_(RecordingBackends()) {}

Device::Device(StorageFolder storage, Settings settings, DeviceBackends backends)
    : storage_(std::move(storage)), settings_(std::move(settings)), backends_(Checked(std::move(backends))) {}

}  // namespace plat
