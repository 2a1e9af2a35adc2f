#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/panels/MenuSceneFixture.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiSystem.h"
#include "scenes/kit/ButtonLook.h"

namespace {

// The hall's and the shop's screens as a player sees them, at the three screen shapes.
class MenuLook : public game_test::MenuSceneFixture {
 protected:
  static constexpr plat::Vec2 kShapes[] = {{1280.0f, 720.0f}, {1024.0f, 768.0f}, {2520.0f, 1080.0f}};

  std::optional<plat::Rect> RectOf(const std::string& name, plat::Vec2 shape) {
    auto& ui = engine().System<plat::UiSystem>();
    return ui.PixelRectOf(Find(name), ui.ScreenOf(shape));
  }
  std::optional<plat::Rect> RectOf(const plat::GameObject& object, plat::Vec2 shape) {
    auto& ui = engine().System<plat::UiSystem>();
    return ui.PixelRectOf(object, ui.ScreenOf(shape));
  }
  static bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static bool Within(const plat::GameObject& object, const plat::GameObject& ancestor) {
    for (const plat::GameObject* at = &object; at != nullptr; at = at->Parent()) {
      if (at == &ancestor) return true;
    }
    return false;
  }
  // The names of the shown controls and captions (buttons, labels with text) that `area` covers,
  // besides those inside `own`.
  std::vector<std::string> CoveredBy(const plat::Rect& area, const plat::GameObject& own, plat::Vec2 shape) {
    auto& ui = engine().System<plat::UiSystem>();
    const plat::UiScreen screen = ui.ScreenOf(shape);
    std::vector<std::string> covered;
    for (const plat::UiPlacement& placed : ui.Place(screen)) {
      if (Within(*placed.object, own)) continue;
      const auto* label = placed.object->GetComponent<plat::Label>();
      const bool caption = label != nullptr && !label->text.empty();
      if (!caption && placed.object->GetComponent<plat::Button>() == nullptr) continue;
      if (Overlap(screen.ToPixels(placed.area), area)) covered.push_back(placed.object->Name());
    }
    return covered;
  }
};

// The trophies panel's close mark stays clear of the wallet's coin and duck icons.
TEST_F(MenuLook, TheTrophiesCloseMarkLeavesTheWalletsIconsInSight) {
  StartIn("3Hall");
  Press("trophyButton");
  Seconds(0.6);
  plat::GameObject& wallet = Find("CoinDuckManager");
  for (const plat::Vec2 shape : kShapes) {
    SCOPED_TRACE(shape.x);
    const auto close = RectOf("AchievementsCloseBtn", shape);
    ASSERT_TRUE(close.has_value());
    for (const char* pill : {"coins", "ducks"}) {
      const auto icon = RectOf(*wallet.FindChild(pill)->FindChild("icon"), shape);
      ASSERT_TRUE(icon.has_value());
      EXPECT_FALSE(Overlap(*close, *icon)) << pill;
    }
  }
}

// The goal popup in the shop covers no tab caption, panel title or control, over any panel.
TEST_F(MenuLook, TheShopsGoalPopupCoversNoCaptionOrControl) {
  for (const char* panel : {"", "gunsButton", "eggButton", "powerUpsButton"}) {
    SCOPED_TRACE(panel);
    Record().gun2_unlocked = true;  // bought earlier: the goal is reached as the shop opens
    Record().purchasedmangoshooter = false;
    StartIn("4Shop");
    if (*panel != '\0') Press(panel);
    Seconds(0.8);
    plat::GameObject& board = Find("achievementBoard");
    ASSERT_TRUE(board.ActiveInHierarchy());
    for (const plat::Vec2 shape : kShapes) {
      SCOPED_TRACE(shape.x);
      const auto area = RectOf(board, shape);
      ASSERT_TRUE(area.has_value());
      EXPECT_EQ(CoveredBy(*area, board, shape), std::vector<std::string>{});
    }
  }
}

// The slot-2 sale opens over the chooser's pitch, which steps aside instead of sticking out beside
// the sale, and comes back when the sale closes.
TEST_F(MenuLook, TheSlotTwoSaleHidesThePitchBehindIt) {
  StartIn("4Shop");
  Press("gunsButton");
  Seconds(0.4);
  Press("gunSlotsBtn");
  EXPECT_TRUE(Shows("pitch"));
  Press("openSlot2Btn");
  Seconds(0.3);
  ASSERT_TRUE(Shown("slot2Panel"));
  EXPECT_FALSE(Shows("pitch"));
  Press("slot2PanelClose");
  Seconds(0.3);
  EXPECT_TRUE(Shows("pitch"));
}

// A sound switch that is off shows the grey face besides its crossed icon, and stays pressable.
TEST_F(MenuLook, ASoundSwitchThatIsOffLooksOff) {
  StartIn("3Hall");
  Press("settingsButton");
  Seconds(0.5);
  for (const char* name : {"MusicBtn", "SoundBtn"}) {
    SCOPED_TRACE(name);
    const auto face = [this, name] { return Find(name).GetComponent<plat::Image>()->picture; };
    const std::string on = face();
    EXPECT_EQ(on, "art/ui/button_wide_green");
    Press(name);
    Seconds(0.1);
    EXPECT_EQ(face(), scenes::kit::ButtonLook::OffPicture(on));
    EXPECT_TRUE(Find(name).GetComponent<plat::Button>()->Pressable());
    Press(name);
    Seconds(0.4);
    EXPECT_EQ(face(), on);
  }
}

}  // namespace
