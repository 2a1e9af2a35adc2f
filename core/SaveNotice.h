#pragma once

#include "platform/engine/Component.h"

namespace game {

// The notice on screen that this game's progress will not be kept (see
// GameDataManager::SavingStopped): for the first seconds of the game when the save cannot be used
// from the start, or from the moment saving stops later (the save was moved or replaced under the
// running game) for as long again. It stays over every scene meanwhile; until then it is not drawn.
// One notice lives, as the persistent managers do: a later copy removes itself.
class SaveNotice : public plat::Component {
 public:
  static constexpr double kShownSeconds = 12.0;  // of game time: a paused game keeps it up longer
  static SaveNotice* Instance;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Show(bool shown);

  bool shown_ = false;
};

}  // namespace game
