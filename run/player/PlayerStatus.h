#pragma once

namespace game {

// How the player fish moves. Crashed and PlayerMaxHeight are kept for the record; nothing enters them.
enum class PlayerStatus { Idle = 0, MovinUp = 1, MovingDown = 2, Sinking = 3, Crashed = 4, PlayerMaxHeight = 5 };

}  // namespace game
