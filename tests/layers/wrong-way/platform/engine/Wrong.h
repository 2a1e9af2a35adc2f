// A fixture for the layer check: the engine reaching into the game.
#include "core/StageTable.h"
#include "platform/engine/Vec.h"
