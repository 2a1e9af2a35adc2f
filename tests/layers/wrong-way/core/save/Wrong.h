// A fixture for the layer check: the game's base reaching into a run and the services.
#include "core/StageTable.h"
#include "run/flow/GameplayProgression.h"
  #  include <services/ManagerIklan.h>
