/*
 * Schedules the title's load on scene start, under the operation name the constructor registers.
 */
#include "core/loadHome.h"

#include "core/SceneNames.h"

namespace game {

loadHome::loadHome() { DefineOperation("LoadHome", [this] { LoadHome(); }); }

void loadHome::OnStart() { Invoke("LoadHome", kWait); }

void loadHome::LoadHome() { change_.loadAsync(std::string(SceneNames::kHome)); }

}  // namespace game
