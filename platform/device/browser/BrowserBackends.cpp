/*
 * Starts from the full set of recorders and replaces only the file transfer with the page's own.
 */
#include "platform/device/browser/BrowserBackends.h"

#include "platform/device/browser/BrowserFileTransfer.h"
#include "platform/device/recording/RecordingBackends.h"

namespace plat {

DeviceBackends BrowserBackends() {
  DeviceBackends backends = RecordingBackends();
  backends.fileTransfer = std::make_unique<BrowserFileTransfer>();
  return backends;
}

}  // namespace plat
