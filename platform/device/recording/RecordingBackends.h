#pragma once

#include "platform/device/DeviceBackends.h"

namespace plat {

// Recording fakes for every service, all silent: nothing leaves the program. Tests reach a fake
// through the device, e.g. dynamic_cast<plat::RecordingUrlOpener&>(device.urlOpener()).
DeviceBackends RecordingBackends();

}  // namespace plat
