#pragma once

namespace plat {
class Engine;
}  // namespace plat

namespace scenes::services {

// The phone services a menu scene carries: the connection probe, the game-service sign-in and the
// reminder manager (the object tagged "NotifMgr"). The hall calls this before it builds its panels,
// which read the reminder manager's rate-window decision.
void AddPlatformServices(plat::Engine& engine);

}  // namespace scenes::services
