#pragma once

#include "platform/engine/Component.h"

namespace game {

// Hides and deactivates its object some game seconds after a control or animation asks.
class DeactiveAfterSeveralSecond : public plat::Component {
 public:
  DeactiveAfterSeveralSecond();

  void Deactive(float sec);
};

}  // namespace game
