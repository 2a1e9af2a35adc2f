// A fixture for the layer check: a panel between runs reaching sideways into the run, and down
// into the services and the base as it may.
#include "core/StageTable.h"
#include "run/missions/MissionManager.h"
#include "services/ManagerIklan.h"
