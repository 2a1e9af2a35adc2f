#include "run/player/InputManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/present/ui/PressArea.h"
#include "run/player/PlayerManager.h"

namespace game {

void InputManager::OnStart() {
  player = engine().FindWithTag("Player");
  playerManager = player ? player->GetComponent<PlayerManager>() : nullptr;
  if (auto* area = gameObject().GetComponent<plat::PressArea>()) {
    area->onPress = [this] { Pressed(); };
    area->onRelease = [this] { Released(); };
  }
}

void InputManager::Pressed() {
  if (player && playerManager && player->WorldPosition().y < kHighestPressY) playerManager->UpdateInput(true);
}

void InputManager::Released() {
  plat::Log("up");
  if (player && playerManager) playerManager->UpdateInput(false);
}

}  // namespace game
