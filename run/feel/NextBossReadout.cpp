#include "run/feel/NextBossReadout.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "run/flow/GameplayProgression.h"

namespace game {

void NextBossReadout::OnUpdate() {
  if (readout == nullptr) return;
  const plat::GameObject* tagged = engine().FindWithTag("gprog");
  const auto* progression = tagged != nullptr ? tagged->GetComponent<GameplayProgression>() : nullptr;
  const bool bossInStage = progression != nullptr && progression->bossInstantiated;
  if (readout->ActiveSelf() == bossInStage) readout->SetActive(!bossInStage);
}

}  // namespace game
