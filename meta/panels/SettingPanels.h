#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// The settings panel's pages and links: the tutorial and the credits show over the settings, the
// privacy policy and the feedback page (the app's store page) open in the phone's browser. The
// addresses are settings of the build; an empty or refused one opens nothing.
class SettingPanels : public plat::Component {
 public:
  plat::ObjectRef TutorialPanel;  // set in the scene; hidden at first
  plat::ObjectRef CreditPanel;    // set in the scene; hidden at first

  SettingPanels();

  void ActivateTutorial();
  void ActivateCredit();
  void OpenPrivacyPolicy();
  void OpenGiveFeedback();
  // Hides both pages, so the settings open on their menu each time (the hall calls it as the
  // settings panel is put away).
  void ClosePages();
};

}  // namespace game
