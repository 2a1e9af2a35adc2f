#pragma once

#include "platform/engine/Component.h"

namespace plat {
class Label;
}

namespace game {

// The settings panel's language control: it shows the language the game speaks, by that
// language's own name, and each press switches to the next one, at once on every screen. The
// choice is kept in the player's preferences on this machine (not in the save record), so the next
// start speaks it too, whatever the device's language.
class LanguageSettings : public plat::Component {
 public:
  plat::Label* languageName = nullptr;  // set in the scene: the control's caption

  LanguageSettings();

  void OnStart() override;

  void NextLanguage();

 private:
  void ShowName();
};

}  // namespace game
