#pragma once

namespace game {

// The player fish's recorded permission to use power-ups.
enum class PowerupUsage { Enabled = 0, Disabled = 1 };

}  // namespace game
