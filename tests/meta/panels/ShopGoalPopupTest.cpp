#include <gtest/gtest.h>

#include "meta/panels/MenuSceneFixture.h"

namespace {

class ShopGoalPopupTest : public game_test::MenuSceneFixture {};

// A goal reached as the shop opens (a gun bought earlier) brings its popup down over the panel
// tiles; the popup only tells, so a press on the tile beneath it still opens the panel.
TEST_F(ShopGoalPopupTest, APressGoesThroughTheGoalPopupToTheTileBeneath) {
  Record().gun2_unlocked = true;
  StartIn("4Shop");
  Seconds(0.8);
  ASSERT_TRUE(Shown("achievementBoard"));
  Press("eggButton");
  EXPECT_TRUE(Shown("PanelEgg"));
}

}  // namespace
