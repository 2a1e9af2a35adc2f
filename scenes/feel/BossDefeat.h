#pragma once

namespace plat {
class Engine;
}

namespace scenes {

// The moment a boss is beaten: its banner (hidden until then), the burst and the watcher that
// shows them with a short shake of the stage camera.
void AddBossDefeatMoment(plat::Engine& engine);

}  // namespace scenes
