#pragma once

#include <array>

#include "core/StageTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// A bought stage visibly opens on the map, as purchases in the shop do: the first time the
// unlocked view of a stage that was locked when the map came in shows, its animation
// "stageUnlocked" plays (the lock springs open and flies off, the picture pops and lights up in a
// burst of rays). Stages already open when the map comes in just show.
class StageUnlockLook : public plat::Component {
 public:
  static constexpr const char* kState = "stageUnlocked";

  std::array<plat::ObjectRef, StageTable::kCount> unlockedViews{};  // scene, in map order; the first stage has none

  void OnStart() override;
  void OnUpdate() override;

 private:
  std::array<bool, StageTable::kCount> waiting_{};  // locked when the map came in, not yet seen opening
};

}  // namespace game
