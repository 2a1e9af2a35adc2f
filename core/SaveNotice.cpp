/*
 * Settles once, at start, how long the notice stays.
 */
#include "core/SaveNotice.h"

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

void SaveNotice::OnStart() {
  const GlobalManager* global = GlobalManager::Instance;
  // With no manager to ask, the game counts as saving and the delay is 0.
  const bool saving = global == nullptr || global->DATA == nullptr || !global->DATA->SavingStopped();
  engine().Destroy(gameObject(), saving ? 0.0 : kShownSeconds);
}

}  // namespace game
