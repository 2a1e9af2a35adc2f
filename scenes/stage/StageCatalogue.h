#pragma once

#include <span>

#include "scenes/stage/StageData.h"

namespace scenes {

// The stages' run content in the stage table's (map) order, from the harbour to the ice, each
// harder than the one before.
std::span<const StageData> StageCatalogue();

}  // namespace scenes
