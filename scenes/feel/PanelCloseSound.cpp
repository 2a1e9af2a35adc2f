#include "scenes/feel/PanelCloseSound.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "scenes/kit/UiSound.h"

namespace scenes {

void PanelCloseSound::Watch(plat::Engine& engine, plat::GameObject& panel) {
  auto* watcher = engine.FindComponent<PanelCloseSound>();
  if (watcher == nullptr) watcher = &engine.CreateObject("PanelCloseSound").AddComponent<PanelCloseSound>();
  watcher->panels_.push_back({&panel, false});  // closing counts only after a frame that showed it
}

// Runs on every frame, the stopped ones too: panels mostly close while the game stands.
void PanelCloseSound::OnUpdate() {
  bool closed = false;
  bool opened = false;
  for (Watched& watched : panels_) {
    const bool shown = watched.panel && watched.panel->ActiveInHierarchy();
    closed = closed || (watched.shown && !shown);
    opened = opened || (!watched.shown && shown);
    watched.shown = shown;
  }
  if (closed && !opened) kit::PlayUiSound(engine(), kCue);
}

}  // namespace scenes
