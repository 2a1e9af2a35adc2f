/*
 * Checks that the settings panel's controls show their pages or hand an address to the device's
 * URL opener. The recording opener keeps the addresses in a list, so the tests compare that list.
 * No frames are run: each call takes effect at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/panels/SettingPanels.h"
#include "platform/device/Device.h"
#include "platform/device/recording/RecordingUrlOpener.h"
#include "platform/engine/GameObject.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

class SettingPanelsTest : public testing::Test {
 protected:
  SettingPanelsTest() {
    pages_ = &engine().CreateObject("settings").AddComponent<game::SettingPanels>();
    pages_->TutorialPanel = &engine().CreateObject("TutorialPanel");
    pages_->CreditPanel = &engine().CreateObject("CreditPanel");
    // Both start hidden, so a page found active was shown by the call under test.
    pages_->TutorialPanel->SetActive(false);
    pages_->CreditPanel->SetActive(false);
  }
  plat::Engine& engine() { return harness_.engine(); }
  // Returns the live settings; the tests change them after the component is made, and the calls
  // use the new values.
  plat::Settings& Settings() { return engine().System<plat::Device>().settings(); }
  const std::vector<std::string>& Opened() {
    return dynamic_cast<plat::RecordingUrlOpener&>(engine().System<plat::Device>().urlOpener()).opened;
  }

  // Declared before the harness, so it is built first and destroyed last, outliving the engine.
  testing_support::LogCapture log_;
  testing_support::SceneHarness harness_;
  game::SettingPanels* pages_ = nullptr;
};

TEST_F(SettingPanelsTest, TheTutorialAndTheCreditsShowTheirPages) {
  pages_->ActivateTutorial();
  EXPECT_TRUE(pages_->TutorialPanel->ActiveSelf());
  EXPECT_FALSE(pages_->CreditPanel->ActiveSelf());
  pages_->ActivateCredit();
  EXPECT_TRUE(pages_->CreditPanel->ActiveSelf());
}

TEST_F(SettingPanelsTest, ThePrivacyPolicyAndTheFeedbackOpenTheirSettingsPages) {
  Settings().privacyPage = "https://privacy.test/driftscale";
  Settings().storePage = "https://store.test/driftscale";
  pages_->OpenPrivacyPolicy();
  pages_->OpenGiveFeedback();
  // Comparing the whole list also checks the order and that nothing else opened.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://privacy.test/driftscale", "https://store.test/driftscale"}));
}

TEST_F(SettingPanelsTest, AnEmptyOrStrangeAddressOpensNothing) {
  Settings().privacyPage = "";
  Settings().storePage = "file:///etc/passwd";
  pages_->OpenPrivacyPolicy();
  pages_->OpenGiveFeedback();
  EXPECT_TRUE(Opened().empty());
}

}  // namespace
