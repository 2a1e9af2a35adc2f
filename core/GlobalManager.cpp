/*
 * Publishes the first copy created as the shared instance and clears that pointer when it is
 * destroyed.
 */
#include "core/GlobalManager.h"

#include "core/SingleLiveCopy.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"

namespace game {

GlobalManager* GlobalManager::Instance = nullptr;

void GlobalManager::OnCreate() {
  SingletonChecker();
  // A surplus copy gets here too, as the check only returns; it sets the same value again.
  engine().System<plat::Device>().screenSleep().SetSleepTimeout(plat::SleepTimeout::NeverSleep);
}

void GlobalManager::OnDestroy() { ForgetLiveCopy(*this, Instance); }

void GlobalManager::SingletonChecker() { KeepSingleLiveCopy(*this, Instance); }

}  // namespace game
