#include "scenes/services/ServiceObjects.h"

namespace scenes::services {

void AddPlatformServices(plat::Engine& /*engine*/) {}

}  // namespace scenes::services
