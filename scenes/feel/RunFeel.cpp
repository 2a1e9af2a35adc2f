#include "scenes/feel/RunFeel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "run/feel/PauseOnFocusLoss.h"

namespace scenes {

void AddRunFeel(plat::Engine& engine) {
  engine.CreateObject("FocusPause").AddComponent<game::PauseOnFocusLoss>();
}

}  // namespace scenes
