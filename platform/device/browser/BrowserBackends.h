#pragma once

#include "platform/device/DeviceBackends.h"

namespace plat {

// The backends of the web page: its own downloads and file chooser for file transfers; a page
// can neither start programs nor open sockets, so every other service is a silent recorder.
DeviceBackends BrowserBackends();

}  // namespace plat
