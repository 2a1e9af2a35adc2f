/*
 * Calling Deactive queues the named operation that the constructor registers, and the object is
 * switched off when the delay runs out.
 */
#include "run/world/DeactiveAfterSeveralSecond.h"

#include "platform/engine/GameObject.h"

namespace game {

DeactiveAfterSeveralSecond::DeactiveAfterSeveralSecond() {
  DefineOperation("deactiveOperation", [this] { gameObject().SetActive(false); });
}

void DeactiveAfterSeveralSecond::Deactive(float sec) { Invoke("deactiveOperation", static_cast<double>(sec)); }

}  // namespace game
