/*
 * Each frame compares segment positions with the two levels and switches just the segments whose
 * state differs.
 */
#include "meta/fish/FishUpgradeHandler.h"

#include "platform/engine/GameObject.h"

namespace game {

void FishUpgradeHandler::OnUpdate() {
  Fill(AttackFiller, FishAttackAmount);
  Fill(HealthFiller, FishHealthAmount);
}

void FishUpgradeHandler::Fill(const std::vector<plat::ObjectRef>& segments, int level) {
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // Level 3 shows segments 0 to 2; zero or less hides all.
    const bool reached = static_cast<int>(i) < level;
    if (segments[i] != nullptr && segments[i]->ActiveSelf() != reached) segments[i]->SetActive(reached);
  }
}

}  // namespace game
