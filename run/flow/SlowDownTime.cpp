#include "run/flow/SlowDownTime.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "run/flow/TimeScaleManager.h"

namespace game {

SlowDownTime::SlowDownTime() {
  DefineOperation("DoSlowMotion", [this] { DoSlowMotion(); });
  DefineOperation("stopSlowMotion", [this] { stopSlowMotion(); });
  DefineOperation("PauseTheGame", [this] { PauseTheGame(); });
  DefineOperation("ResumeTheGame", [this] { ResumeTheGame(); });
}

void SlowDownTime::OnStart() {
  call = true;
  timeScaleManager = gameObject().GetComponent<TimeScaleManager>();
}

// Unscaled frame time, so the fall takes the same real time however fast the game runs.
void SlowDownTime::OnUpdate() {
  if (!call) return;
  const float lowest = LowestScale();
  const float next = engine().TimeScale() - time().UnscaledDeltaTime() / slowdownLength;
  engine().SetTimeScale(next < lowest ? lowest : std::min(next, kWarpScale));
}

// Normal speed, or the fish's speed-up while it lasts (held within 1 to 2.5).
float SlowDownTime::LowestScale() const {
  if (timeScaleManager == nullptr) return kNormalScale;
  return std::clamp(timeScaleManager->TimeScale, kNormalScale, kWarpScale);
}

void SlowDownTime::DoSlowMotion() { engine().SetTimeScale(kWarpScale); }

void SlowDownTime::stopSlowMotion() { engine().SetTimeScale(kNormalScale); }

void SlowDownTime::PauseTheGame() {
  call = false;
  engine().SetTimeScale(0.0f);
}

void SlowDownTime::ResumeTheGame() {
  call = true;
  engine().SetTimeScale(kNormalScale);
}

}  // namespace game
