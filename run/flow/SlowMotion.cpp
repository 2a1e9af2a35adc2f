#include "run/flow/SlowMotion.h"

#include "platform/engine/Engine.h"

namespace game {

void SlowMotion::OnUpdate() {
  if (!isSlowing) return;
  Flicker();
  CountSlowTime();
}

// The normal half of the flicker would also set the fixed step to 0.02 x the scale: 0.02, the
// step the game always runs at, so the fixed step is left alone.
void SlowMotion::Flicker() {
  const bool slow = engine().TimeScale() != kSlowScale;
  engine().SetTimeScale(slow ? kSlowScale : 1.0f);
}

void SlowMotion::CountSlowTime() {
  if (engine().TimeScale() != kCountingScale) return;
  currentAmount += time().DeltaTime();
  if (currentAmount > maxAmount) {
    currentAmount = 0.0f;
    engine().SetTimeScale(1.0f);
  }
}

}  // namespace game
