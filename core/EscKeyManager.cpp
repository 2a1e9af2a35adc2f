#include "core/EscKeyManager.h"

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

// Runs the named operation of the first component of `object` that has it. The pause manager and
// the time-scale keeper belong to the run; the back key only needs their operations.
bool CallOn(plat::GameObject* object, std::string_view operation) {
  if (object == nullptr) return false;
  for (const auto& component : object->Components()) {
    if (component->HasOperation(operation)) return component->Call(operation);
  }
  return false;
}

}  // namespace

EscKeyManager::EscKeyManager() {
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
  if (pausePanel == nullptr || !pausePanel->ActiveInHierarchy()) return;
  CallOn(engine().FindWithTag("PauseManager"), "Resume");
}

void EscKeyManager::GotoHall() {
  if (!StartLeaving()) return;
  Leave("LoadHall");
}

void EscKeyManager::GotoMap() {
  if (!StartLeaving()) return;
  RestoreNormalTime();
  Leave("LoadMap");
}

void EscKeyManager::LoadHall() { change_.loadAsync(std::string(SceneNames::kHall)); }

void EscKeyManager::LoadMap() { change_.loadAsync(std::string(SceneNames::kMap)); }

bool EscKeyManager::StartLeaving() {
  if (isBtnClicked && isEscPressed) return false;
  isBtnClicked = true;
  isEscPressed = true;
  return true;
}

void EscKeyManager::RestoreNormalTime() {
  // The keeper restores time and its own state; a run scene without one still leaves a pause.
  if (timeScaleManager == nullptr || !timeScaleManager->Call("ResumeTheGame")) engine().SetTimeScale(1.0f);
}

void EscKeyManager::Leave(std::string_view loadOperation) {
  change_.Leave(fadeToBlackPanel, AudioMan, loadOperation, kWait);
  plat::Log("yo!");
}

}  // namespace game
