#include "run/feel/PauseOnFocusLoss.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"

namespace game {

void PauseOnFocusLoss::OnFocusChanged(bool hasFocus) {
  if (hasFocus || !RunIsGoing()) return;
  if (auto* pause = plat::FindComponentWithTag<PauseTheGame>(engine(), "PauseManager")) pause->Pause();
}

// Stopped means game time stands still: every panel that holds the run sets the time scale to 0.
bool PauseOnFocusLoss::RunIsGoing() const {
  const auto* progression = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
  if (progression == nullptr || progression->isPause || progression->GameOver) return false;
  return engine().TimeScale() > 0.0f;
}

}  // namespace game
