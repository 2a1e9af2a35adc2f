#pragma once

#include "platform/engine/Component.h"

namespace game {

// The notice on screen that this game's progress will not be kept (the save file cannot be used,
// see GameDataManager::SavingStopped). It stays over every scene for the first seconds of the game;
// when the game can save, the notice goes before it is ever drawn.
class SaveNotice : public plat::Component {
 public:
  static constexpr double kShownSeconds = 12.0;  // of game time: a paused game keeps it up longer

  void OnStart() override;
};

}  // namespace game
