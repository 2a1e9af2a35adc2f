#pragma once

#include <string>

#include "platform/engine/Vec.h"

namespace testing_support {

// The width and height in the header of a baked picture's PNG (`picture` as the game names it,
// "art/ui/panel"), from the build's asset folder (DRIFTSCALE_ASSETS); {0, 0} when there is none.
plat::Vec2 BakedSize(const std::string& picture);

}  // namespace testing_support
