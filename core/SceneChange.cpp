#include "core/SceneChange.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"

namespace game {

void SceneChange::Leave(plat::GameObject* fade, plat::GameObject* music, std::string_view loadOperation,
                        double wait) {
  if (fade != nullptr) fade->SetActive(true);
  PlayMusicOut(music);
  owner_.Invoke(loadOperation, wait);
}

void SceneChange::loadAsync(std::string scene) {
  owner_.StartRoutine(std::string(kRoutineName), LoadRoutine(owner_.engine(), std::move(scene)));
}

void SceneChange::PlayMusicOut(plat::GameObject* music) {
  if (music == nullptr) return;
  if (auto* animator = music->GetComponent<plat::Animator>()) animator->Play(kMusicOutState);
}

plat::Routine SceneChange::LoadRoutine(plat::Engine& engine, std::string scene) {
  const std::shared_ptr<const plat::SceneLoad> load = engine.LoadSceneAsync(scene);
  // The owner usually goes with the old scene as the new one takes over, which ends this routine.
  while (!load->done && !load->failed) co_await plat::NextFrame();
}

}  // namespace game
