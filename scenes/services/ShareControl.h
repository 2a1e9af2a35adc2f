#pragma once

namespace plat {
class Button;
class Engine;
class GameObject;
}  // namespace plat

namespace scenes::services {

// A round share control at the top-right corner of `panel`: pressed, it shares a picture of the
// screen as it is shown (the panel with it) with the game's share text.
plat::Button& AddShareControl(plat::Engine& engine, plat::GameObject& panel);

}  // namespace scenes::services
