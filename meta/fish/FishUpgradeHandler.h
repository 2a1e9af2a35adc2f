#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// The fish tab's two level bars: each frame the first FishAttackAmount attack segments and the
// first FishHealthAmount health segments show, the rest are hidden.
class FishUpgradeHandler : public plat::Component {
 public:
  int FishAttackAmount = 0;
  int FishHealthAmount = 0;
  std::vector<plat::ObjectRef> AttackFiller;  // set in the scene: eight segments, one per level
  std::vector<plat::ObjectRef> HealthFiller;  // set in the scene

  void OnUpdate() override;

 private:
  static void Fill(const std::vector<plat::ObjectRef>& segments, int level);
};

}  // namespace game
