#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

// The rule of the game's two persistent managers: the first copy becomes the live one behind
// `instance` and survives scene changes; any later copy removes its whole object.
template <class Manager>
void KeepSingleLiveCopy(Manager& copy, Manager*& instance) {
  if (instance != nullptr && instance != &copy) {
    copy.engine().Destroy(copy.gameObject());
    return;
  }
  instance = &copy;
  copy.gameObject().SetPersistent(true);
}

// Forgets the live copy when it goes, so nothing points at a removed manager.
template <class Manager>
void ForgetLiveCopy(const Manager& copy, Manager*& instance) {
  if (instance == &copy) instance = nullptr;
}

}  // namespace game
