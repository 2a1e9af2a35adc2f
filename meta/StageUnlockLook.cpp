/*
 * OnStart marks the stages locked in the save; OnUpdate plays the opening animation once for each
 * marked stage when its unlocked view becomes active.
 */
#include "meta/StageUnlockLook.h"

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/StageTable.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"

namespace game {

void StageUnlockLook::OnStart() {
  const ::SaveData* save = GlobalManager::Instance && GlobalManager::Instance->DATA ? GlobalManager::Instance->DATA->SaveData() : nullptr;
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    // With no save record nothing is marked, so no animation plays.
    waiting_[i] = save != nullptr && !(save->*StageTable::All()[i].unlocked);
  }
}

void StageUnlockLook::OnUpdate() {
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    plat::GameObject* view = unlockedViews[i].Get();
    if (!waiting_[i] || view == nullptr || !view->ActiveInHierarchy()) continue;
    // Cleared even when the view has no animator, so the stage is not looked at again.
    waiting_[i] = false;
    if (auto* animator = view->GetComponent<plat::Animator>()) animator->Play(kState);
  }
}

}  // namespace game
