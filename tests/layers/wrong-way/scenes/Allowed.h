// A fixture for the layer check: a scene builder may include every layer under it.
#include "core/StageTable.h"
#include "meta/panels/AchievementsPanel.h"
#include "run/flow/GameplayProgression.h"
#include "services/ManagerIklan.h"
