// A fixture for the layer check: a service reaching back up into a panel.
#include "meta/panels/AchievementsPanel.h"
#include "platform/engine/Engine.h"
