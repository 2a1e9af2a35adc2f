/*
 * Writes the `TimeScale` field to the engine's time scale on each update.
 */
#include "run/flow/TimeScaleManager.h"

#include "platform/engine/Engine.h"

namespace game {

void TimeScaleManager::OnUpdate() { engine().SetTimeScale(TimeScale); }

}  // namespace game
