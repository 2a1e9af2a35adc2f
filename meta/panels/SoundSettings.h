#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Image;
}

namespace game {

// The settings panel's two sound switches: the music and the effects, each on or off. A switch is
// heard at once and kept in the player's preferences on this machine (not in the save record), so
// the next start sounds the same; its icon shows the state (a crossed note or speaker when off).
class SoundSettings : public plat::Component {
 public:
  plat::Ref<plat::Image> musicIcon;    // set in the scene: the music switch's icon
  plat::Ref<plat::Image> effectsIcon;  // set in the scene: the effects switch's icon
  std::string musicOnPicture, musicOffPicture, effectsOnPicture, effectsOffPicture;  // set in the scene

  SoundSettings();

  void OnStart() override;

  void ToggleMusic();
  void ToggleEffects();

 private:
  void Change(bool music);
  void ShowState();
};

}  // namespace game
