/*
 * Answers the back key by scene name and runs the leave for the hall or the map. Each leave first
 * passes StartLeaving, then hands SceneChange the name of a load operation, which the constructor
 * has tied to LoadHall or LoadMap.
 */
#include "run/flow/EscKeyManager.h"

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
#include "run/flow/PauseTheGame.h"
#include "run/flow/SlowDownTime.h"

namespace game {

EscKeyManager::EscKeyManager() {
  // These names must match the strings given to Leave.
  DefineOperation("GotoHall", [this] { GotoHall(); });
  DefineOperation("LoadHall", [this] { LoadHall(); });
  DefineOperation("GotoMap", [this] { GotoMap(); });
  DefineOperation("LoadMap", [this] { LoadMap(); });
}

void EscKeyManager::OnStart() {
  isEscPressed = false;
  isBtnClicked = false;
}

void EscKeyManager::OnUpdate() {
  if (isEscPressed || !BackPressed()) return;
  if (SceneName == "hall") {
    engine().RequestQuit();
  } else if (SceneName == "gameplay") {
    ResumePausedRun();
  } else if (SceneName == "shop" || SceneName == "map") {
    GotoHall();
  }
}

bool EscKeyManager::BackPressed() const { return engine().input().KeyPressedThisFrame(plat::Key::Back); }

void EscKeyManager::ResumePausedRun() {
  // Back only closes an open pause panel; during a running game it does nothing.
  if (pausePanel == nullptr || !pausePanel->ActiveInHierarchy()) return;
  if (auto* pause = plat::FindComponentWithTag<PauseTheGame>(engine(), "PauseManager")) pause->Resume();
}

void EscKeyManager::GotoHall() {
  if (!StartLeaving()) return;
  Leave("LoadHall");
}

void EscKeyManager::GotoMap() {
  if (!StartLeaving()) return;
  // Comes after the StartLeaving check, so a refused second leave doesn't touch the time scale.
  RestoreNormalTime();
  Leave("LoadMap");
}

void EscKeyManager::LoadHall() { change_.loadAsync(std::string(SceneNames::kHall)); }

void EscKeyManager::LoadMap() { change_.loadAsync(std::string(SceneNames::kMap)); }

bool EscKeyManager::StartLeaving() {
  // Both flags are set together here and cleared in OnStart, so the first leave wins, whether it
  // came from the key or a direct call.
  if (isBtnClicked && isEscPressed) return false;
  isBtnClicked = true;
  isEscPressed = true;
  return true;
}

void EscKeyManager::RestoreNormalTime() {
  // A run scene without a keeper (one still being put together) leaves a pause all the same.
  if (timeScaleManager != nullptr) {
    timeScaleManager->ResumeTheGame();
  } else {
    engine().SetTimeScale(1.0f);
  }
}

void EscKeyManager::Leave(std::string_view loadOperation) {
  change_.Leave(fadeToBlackPanel.Get(), AudioMan.Get(), loadOperation, kWait);
  plat::Log("yo!");
}

}  // namespace game
