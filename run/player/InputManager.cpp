/*
 * Merges two ways of holding, pointer and keys, into one press and one release for the fish. Each
 * source keeps its own flag, and a change is passed on only while the other source is not holding.
 */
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
    area->onPress = [this] {
      pointerHeld_ = true;
      if (!keyHeld_) Pressed();
    };
    area->onRelease = [this] {
      pointerHeld_ = false;
      if (!keyHeld_) Released();
    };
  }
}

bool InputManager::RiseKeyHeld() const {
  const plat::Input& input = engine().input();
  return input.KeyHeld(plat::Key::Up) || input.KeyHeld(plat::Key::Confirm);
}

void InputManager::OnUpdate() {
  const bool held = RiseKeyHeld();
  // Acts on changes alone, because UpdateInput turns a rising fish down on any call.
  if (held == keyHeld_) return;
  keyHeld_ = held;
  if (pointerHeld_) return;  // the finger already holds the fish up
  if (held) {
    Pressed();
  } else {
    Released();
  }
}

void InputManager::Pressed() {
  // The height limit applies to presses only; a release is passed on at any height.
  if (player && playerManager && player->WorldPosition().y < kHighestPressY) playerManager->UpdateInput(true);
}

void InputManager::Released() {
  plat::Log("up");
  if (player && playerManager) playerManager->UpdateInput(false);
}

}  // namespace game
