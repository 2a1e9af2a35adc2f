#pragma once

namespace game {

// Whether the player fish moves and checks its depth at all.
enum class PlayerState { Enabled = 0, Disabled = 1 };

}  // namespace game
