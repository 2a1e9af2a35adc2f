/*
 * Keeps the readout's active state opposite to the progression's bossInstantiated flag.
 */
#include "run/feel/NextBossReadout.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "run/flow/GameplayProgression.h"

namespace game {

void NextBossReadout::OnUpdate() {
  if (readout == nullptr) return;
  const auto* progression = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
  const bool bossInStage = progression != nullptr && progression->bossInstantiated;
  // Equal states are the wrong ones. With no progression found, no boss is assumed and the readout
  // shows.
  if (readout->ActiveSelf() == bossInStage) readout->SetActive(!bossInStage);
}

}  // namespace game
