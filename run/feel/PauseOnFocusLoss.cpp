#include "run/feel/PauseOnFocusLoss.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PauseTheGame.h"

namespace game {

namespace {

template <class T>
T* OnTag(plat::Engine& engine, const char* tag) {
  plat::GameObject* object = engine.FindWithTag(tag);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void PauseOnFocusLoss::OnFocusChanged(bool hasFocus) {
  if (hasFocus || !RunIsGoing()) return;
  if (auto* pause = OnTag<PauseTheGame>(engine(), "PauseManager")) pause->Pause();
}

// Stopped means game time stands still: every panel that holds the run sets the time scale to 0.
bool PauseOnFocusLoss::RunIsGoing() const {
  const auto* progression = OnTag<GameplayProgression>(engine(), "gprog");
  if (progression == nullptr || progression->isPause || progression->GameOver) return false;
  return engine().TimeScale() > 0.0f;
}

}  // namespace game
