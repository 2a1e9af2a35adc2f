#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/StageTable.h"
#include "meta/panels/MenuSceneFixture.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/TextInput.h"
#include "platform/present/ui/ScrollArea.h"
#include "present/render/RecordingCanvas.h"

namespace {

using plat::Key;

// A player with a keyboard or a pad, in the real shop and map: the focus is steered with the
// way keys, Confirm presses, and the save tells what was bought.
class MenuFocusTest : public game_test::MenuSceneFixture {
 public:
  // What a case of a table does to open its panel.
  using MenuSceneFixture::Find;
  using MenuSceneFixture::Press;
  using MenuSceneFixture::Seconds;

 protected:
  MenuFocusTest() {
    for (const game::StageInfo& stage : game::StageTable::All()) RegisterEmptyScene(std::string(stage.scene));
  }
  bool Pressable(const plat::GameObject& control) { return control.GetComponent<plat::Button>()->Pressable(); }
};

// After each kind of purchase the focus stays on the control that was pressed, locked or not
// (Confirm on it does nothing until it is free again), or moves to the control that takes its
// place (the gun's USE where its price was, the won fish's USE IT).
TEST_F(MenuFocusTest, AfterEachPurchaseTheFocusStaysOnThePressedControlOrTheOneOfferedNext) {
  struct Case {
    const char* kind;
    const char* scene;
    std::function<void(MenuFocusTest&)> open;  // by pointer, before the keys
    std::function<plat::GameObject&(MenuFocusTest&)> control;
    const char* focusedAfter;  // the pressed control's name when empty
    std::function<bool(const SaveData&)> bought;
  };
  const auto named = [](const char* name) { return [name](MenuFocusTest& t) -> plat::GameObject& { return t.Find(name); }; };
  const auto openGuns = [](int nextPresses) {
    return [nextPresses](MenuFocusTest& t) {
      t.Press("gunsButton");
      t.Seconds(0.4);
      for (int i = 0; i < nextPresses; ++i) t.Press("gunNextBtn");
    };
  };
  const Case cases[] = {
      {"fish raise", "4Shop", [](MenuFocusTest&) {}, named("paid_attack"), "", [](const SaveData& s) { return s.fish1_attack == 2; }},
      {"gun raise", "4Shop", openGuns(1), named("payDamage"), "", [](const SaveData& s) { return s.gun1_damage == 2; }},
      {"gun", "4Shop", openGuns(2), named("gunBuyBtn"), "gunUseBtn", [](const SaveData& s) { return s.gun3_unlocked; }},
      {"power-up", "4Shop",
       [](MenuFocusTest& t) {
         t.Press("powerUpsButton");
         t.Seconds(0.4);
       },
       named("heartBuyBtn"), "", [](const SaveData& s) { return s.powerupHealthAmount == 4; }},
      {"spin", "4Shop",
       [](MenuFocusTest& t) {
         t.Press("eggButton");
         t.Seconds(0.4);
       },
       named("spinBtn"), "useWonFishBtn", [](const SaveData& s) { return s.fish2_unlocked; }},
      {"stage", "5Map", [](MenuFocusTest&) {},
       [](MenuFocusTest& t) -> plat::GameObject& { return *t.Find("arthurLakeLocked").FindChild("buyWithCoins"); }, "choose",
       [](const SaveData& s) { return s.arthurLake_unlocked; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Record().CoinAmount = 30000;
    StartIn(c.scene);
    c.open(*this);
    plat::GameObject& control = c.control(*this);
    ASSERT_TRUE(SteerTo(control));
    PressKey(Key::Confirm);
    Seconds(0.3);
    EXPECT_TRUE(c.bought(*FileRecord()));
    if (std::string(c.focusedAfter).empty()) {
      EXPECT_EQ(Focused(), &control);
      const SaveData before = Record();
      PressKey(Key::Confirm);  // locked for a second: nothing happens
      EXPECT_EQ(Record().CoinAmount, before.CoinAmount);
      Seconds(1.0);
      EXPECT_EQ(Focused(), &control);
      EXPECT_TRUE(Pressable(control));
    } else {
      Seconds(5.0);  // a spin's wheel comes to rest
      EXPECT_EQ(FocusedName(), c.focusedAfter);
    }
  }
}

}  // namespace

// A panel opened and closed with the keys gives the focus back to the control that opened it,
// whichever of its pages was shown.
TEST_F(MenuFocusTest, ClosingAHallPanelGivesTheFocusBackToItsControl) {
  const char* const panels[][2] = {{"settingsButton", "SettingCloseBtn"}, {"giftButton", "FreeCoinCloseBtn"},
                                   {"trophyButton", "AchievementsCloseBtn"}};
  StartIn("3Hall");
  for (const auto& [open, close] : panels) {
    SCOPED_TRACE(open);
    ASSERT_TRUE(SteerTo(open));
    PressKey(Key::Confirm);
    Seconds(0.5);
    ASSERT_TRUE(SteerTo(close));
    PressKey(Key::Confirm);
    Seconds(1.0);
    EXPECT_EQ(FocusedName(), open);
  }
}

// The trophies list holds all the goals, five in sight: down and up move the focus through its
// rows and the list scrolls to keep the focused row in sight; past the first row up leaves it.
TEST_F(MenuFocusTest, TheTrophiesListIsScrolledRowByRowWithTheKeys) {
  StartIn("3Hall");
  ASSERT_TRUE(SteerTo("trophyButton"));
  PressKey(Key::Confirm);
  Seconds(0.5);
  ASSERT_TRUE(SteerTo("goalList"));
  const auto& list = *Find("goalList").GetComponent<plat::ScrollArea>();
  const int last = list.rows - 1;
  ASSERT_GT(last, 5);
  EXPECT_EQ(list.FocusedRow(), 0);
  for (int row = 1; row <= last; ++row) {
    PressKey(Key::Down);
    ASSERT_EQ(list.FocusedRow(), row);
    EXPECT_TRUE(Shows("goal" + std::to_string(row)));
  }
  EXPECT_FLOAT_EQ(list.Scroll(), list.MostScroll());
  EXPECT_FALSE(Shows("goal0"));
  PressKey(Key::Down);  // nothing lies below the last goal
  EXPECT_EQ(FocusedName(), "goalList");
  EXPECT_EQ(list.FocusedRow(), last);
  for (int row = last - 1; row >= 0; --row) PressKey(Key::Up);
  EXPECT_EQ(list.FocusedRow(), 0);
  EXPECT_FLOAT_EQ(list.Scroll(), 0.0f);
  EXPECT_TRUE(Shows("goal0"));
  PressKey(Key::Up);
  EXPECT_NE(FocusedName(), "goalList");
}

// The focus ring hides with the scene: once the scene change's fade covers the screen, it is
// not drawn over the fade.
TEST_F(MenuFocusTest, TheFocusRingIsNotDrawnOverTheSceneChangesFade) {
  RegisterEmptyScene("4Shop");
  StartIn("3Hall");
  render_test::RecordingCanvas canvas;
  const auto ringPieces = [this, &canvas] {
    canvas.calls.clear();
    engine().System<plat::UiSystem>().DrawOverlay(canvas);
    return std::count(canvas.calls.begin(), canvas.calls.end(), "image art/ui/focus_ring");
  };
  ASSERT_TRUE(SteerTo("shopButton"));
  EXPECT_EQ(ringPieces(), 8);
  PressKey(Key::Confirm);
  Seconds(0.2);
  ASSERT_TRUE(Shown("fadeToBlack"));
  EXPECT_EQ(FocusedName(), "shopButton");
  EXPECT_EQ(ringPieces(), 0);
}

// A code typed into the field is redeemed by Confirm in the field (Return, the pad's A), as by
// its button: the first Confirm on the field starts the typing, the next one redeems.
TEST_F(MenuFocusTest, ConfirmInTheCodeFieldRedeemsTheTypedCode) {
  Record().CoinAmount = 100;
  StartIn("3Hall");
  ASSERT_TRUE(SteerTo("giftButton"));
  PressKey(Key::Confirm);
  Seconds(0.5);
  ASSERT_TRUE(SteerTo("codeInputField"));
  PressKey(Key::Confirm);
  auto& ui = engine().System<plat::UiSystem>();
  ASSERT_NE(ui.FocusedInput(), nullptr);
  ui.TypeText("KORIMAL-PLX8061");
  PressKey(Key::Confirm);
  EXPECT_EQ(ui.FocusedInput(), nullptr);
  EXPECT_EQ(Find("codeStatus").GetComponent<plat::Label>()->text, "Redeem success!");
  Seconds(0.6);
  EXPECT_EQ(FileRecord()->CoinAmount, 10100);
  EXPECT_TRUE(FileRecord()->code3Redeemed);
}
