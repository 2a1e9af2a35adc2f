#pragma once

namespace plat {
class Engine;
}

namespace scenes {

// The strip across the top of the screen that tells the player this game is not saved; it lives
// through scene changes and shows only when the save file cannot be used (game::SaveNotice).
void AddSaveNotice(plat::Engine& engine);

}  // namespace scenes
