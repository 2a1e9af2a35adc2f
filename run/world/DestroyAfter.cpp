#include "run/world/DestroyAfter.h"

#include "platform/engine/Engine.h"

namespace game {

void DestroyAfter::OnUpdate() {
  // The first frame with the flag up sets the moment; later frames cannot push it back.
  if (AfterXSecond && !removalAsked_) {
    removalAsked_ = true;
    engine().Destroy(gameObject(), XSecond);
  }
  if (BelowThisDistance && gameObject().WorldPosition().y < Distance) engine().Destroy(gameObject());
}

}  // namespace game
