#include <gtest/gtest.h>

#include <string>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiSystem.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "scenes/kit/ButtonLook.h"
#include "support/SceneHarness.h"

namespace {

// The shop as a player sees it: what looks pressable is what a press answers.
class ShopLook : public testing::Test {
 protected:
  void Start(bool secondFish) {
    scenes::RegisterScenes(engine());
    scenes::PrepareSceneStart(engine(), "4Shop");
    harness_.Frames(1);
    ::SaveData& save = *game::GlobalManager::Instance->DATA->SaveData();
    save.isFirstTimeOpen = false;
    save.fish2_unlocked = secondFish;
    engine().LoadScene("4Shop");
    harness_.Frames(2);
  }
  void Tap(const std::string& name) {
    auto& ui = engine().System<plat::UiSystem>();
    const auto rect = ui.PixelRectOf(*engine().FindByName(name), ui.ScreenOf({1280.0f, 720.0f}));
    ASSERT_TRUE(rect.has_value()) << name << " is not shown";
    engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    harness_.Frames(2);
  }
  bool LooksOff(const char* control) {
    const plat::GameObject& button = *engine().FindByName(control);
    return button.GetComponent<plat::Image>()->picture == scenes::kit::ButtonLook::OffPicture("art/ui/button_round");
  }
  bool Pressable(const char* control) { return engine().FindByName(control)->GetComponent<plat::Button>()->Pressable(); }
  plat::Engine& engine() { return harness_.engine(); }

  testing_support::SceneHarness harness_;
};

// With one fish owned the rules leave the fish tab's previous control pressable (a press does
// nothing); it shows grey like the next control, so neither looks like it leads anywhere.
TEST_F(ShopLook, WithOneFishNeitherBrowseControlLooksPressable) {
  Start(false);
  EXPECT_TRUE(Pressable("prevFishBtn"));
  EXPECT_TRUE(LooksOff("prevFishBtn"));
  EXPECT_TRUE(LooksOff("nextFishBtn"));
}

TEST_F(ShopLook, WithTwoFishTheBrowseControlsLookAsTheyAnswer) {
  Start(true);
  EXPECT_TRUE(LooksOff("prevFishBtn"));
  EXPECT_FALSE(LooksOff("nextFishBtn"));
  Tap("nextFishBtn");
  EXPECT_FALSE(LooksOff("prevFishBtn")) << "previous leads back to the first fish";
  EXPECT_TRUE(LooksOff("nextFishBtn"));
}

// The shop's tiles along the top would peek out above an open panel, looking pressable under its
// overlay: they step aside while a panel is up and are back once it closes.
TEST_F(ShopLook, TheTilesStepAsideWhileAPanelIsUp) {
  Start(false);
  Tap("gunsButton");
  for (const char* tile : {"gunsButton", "eggButton", "powerUpsButton"}) EXPECT_FALSE(engine().FindByName(tile, true)->ActiveSelf()) << tile;
  harness_.Frames(30);
  Tap("GunBackBtn");
  harness_.Frames(40);
  for (const char* tile : {"gunsButton", "eggButton", "powerUpsButton"}) EXPECT_TRUE(engine().FindByName(tile, true)->ActiveSelf()) << tile;
  Tap("eggButton");
  EXPECT_TRUE(engine().FindByName("PanelEgg")->ActiveSelf()) << "a tile opens its panel again";
}

}  // namespace
