/*
 * The constructor registers the removal under a name, and OnStart queues it with Second as the
 * delay.
 */
#include "run/world/destroyAfterCertainSecond.h"

#include "platform/engine/Engine.h"

namespace game {

destroyAfterCertainSecond::destroyAfterCertainSecond() {
  DefineOperation("destroyMe", [this] { engine().Destroy(gameObject()); });
}

void destroyAfterCertainSecond::OnStart() { Invoke("destroyMe", static_cast<double>(Second)); }

}  // namespace game
