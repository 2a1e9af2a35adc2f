/*
 * Shows and hides two pages over the settings and hands two configured addresses to the device's
 * URL opener. Four operations are bound by name for the scene; ClosePages is not, and is called
 * directly.
 */
#include "meta/panels/SettingPanels.h"

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

SettingPanels::SettingPanels() {
  DefineOperation("ActivateTutorial", [this] { ActivateTutorial(); });
  DefineOperation("ActivateCredit", [this] { ActivateCredit(); });
  DefineOperation("OpenPrivacyPolicy", [this] { OpenPrivacyPolicy(); });
  DefineOperation("OpenGiveFeedback", [this] { OpenGiveFeedback(); });
}

void SettingPanels::ActivateTutorial() {
  if (TutorialPanel != nullptr) TutorialPanel->SetActive(true);
}

void SettingPanels::ActivateCredit() {
  if (CreditPanel != nullptr) CreditPanel->SetActive(true);
}

void SettingPanels::ClosePages() {
  // The list holds copies of the references, not of the pages, so hiding through a copy hides the
  // page itself.
  for (const plat::ObjectRef& page : {TutorialPanel, CreditPanel}) {
    if (page != nullptr) page->SetActive(false);
  }
}

void SettingPanels::OpenPrivacyPolicy() {
  auto& device = engine().System<plat::Device>();
  device.urlOpener().Open(device.settings().privacyPage);
}

void SettingPanels::OpenGiveFeedback() {
  auto& device = engine().System<plat::Device>();
  device.urlOpener().Open(device.settings().storePage);
}

}  // namespace game
