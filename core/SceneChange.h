#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace game {

// The one way the game leaves a scene, used by every component that changes scene (title, hall,
// shop, map, back key, finish panel, the map's play control):
//   1. Leave: the full-screen fade is shown and the music object plays its fade-out state
//      "Audio_hall_out" (when the scene has one); after a wait of game time the owner's load
//      operation runs by name (so it is cancelled if the owner goes first, and held while paused);
//   2. loadAsync: that operation starts the background load of the next scene and polls it once
//      per frame, at once and then each frame, until the new scene has taken over.
// A SceneChange belongs to its owner component, which defines the load operation it names:
//   SceneChange change_{*this};
//   DefineOperation("LoadHall", [this] { change_.loadAsync("3Hall"); });
//   change_.Leave(fadeToBlack, audioSource, "LoadHall", 1.0);
class SceneChange {
 public:
  static constexpr std::string_view kMusicOutState = "Audio_hall_out";
  static constexpr std::string_view kRoutineName = "loadAsync";

  explicit SceneChange(plat::Component& owner) : owner_(owner) {}
  SceneChange(const SceneChange&) = delete;
  SceneChange& operator=(const SceneChange&) = delete;

  // Shows `fade`, fades the music of `music` out (either may be null for a scene without one) and
  // runs the owner's operation `loadOperation` after `wait` seconds of game time.
  void Leave(plat::GameObject* fade, plat::GameObject* music, std::string_view loadOperation, double wait);
  // Starts the scene-load routine for `scene` under the owner.
  void loadAsync(std::string scene);

  // The music object's fade-out alone (the finish panel and the back key play it this way too).
  static void PlayMusicOut(plat::GameObject* music);

 private:
  static plat::Routine LoadRoutine(plat::Engine& engine, std::string scene);

  plat::Component& owner_;
};

}  // namespace game
