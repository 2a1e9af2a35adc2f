#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace scenes {

// Plays "panel_close" when a watched panel goes away, whichever way it is closed: its own control,
// the back key, or the game hiding it after a choice. A panel that gives way to another one opening
// in the same frame stays quiet: the new panel's own cue says it all.
//
//   PanelCloseSound::Watch(engine, *pausePanel);
class PanelCloseSound : public plat::Component {
 public:
  static constexpr const char* kCue = "panel_close";

  // Watches `panel` from now on; the scene's one watcher is made at the first call.
  static void Watch(plat::Engine& engine, plat::GameObject& panel);

  void OnUpdate() override;

 private:
  struct Watched {
    plat::ObjectRef panel;
    bool shown = false;
  };

  std::vector<Watched> panels_;
};

}  // namespace scenes
