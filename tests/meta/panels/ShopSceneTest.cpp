#include <gtest/gtest.h>

#include <string>

#include "meta/panels/MenuSceneFixture.h"
#include "platform/present/ui/Button.h"

namespace {

// The real shop, played through presses on its controls; the save record tells what was bought.
class ShopSceneTest : public game_test::MenuSceneFixture {
 protected:
  bool Pressable(const std::string& name) { return Find(name).GetComponent<plat::Button>()->Pressable(); }
  // Opens the gun panel and browses its tab to the plasma shooter (shop position 2, owned).
  void OpenGunsOnThePlasmaShooter() {
    Press("gunsButton");
    Seconds(0.4);
    Press("gunNextBtn");
  }
};

// Short of the 5000 coins, buying slot 2 does nothing: no panel opens over or under the sale, and
// its buy control shows greyed; with the coins it is pressable and opens the slot.
TEST_F(ShopSceneTest, SlotTwoShortOfCoinsOpensNothingAndItsBuyControlShowsGreyed) {
  Record().CoinAmount = 4999;
  StartIn("4Shop");
  Press("gunsButton");
  Seconds(0.4);
  Press("gunSlotsBtn");
  Press("openSlot2Btn");
  ASSERT_TRUE(Shown("slot2Panel"));
  EXPECT_FALSE(Pressable("buySlot2Btn"));
  Press("buySlot2Btn");
  Seconds(0.6);
  EXPECT_FALSE(Shown("gunNotEnough"));
  EXPECT_TRUE(Shown("slot2Panel"));
  EXPECT_FALSE(Record().gun2SlotUnlocked);
  EXPECT_EQ(Record().CoinAmount, 4999);

  Record().CoinAmount = 5000;
  StartIn("4Shop");
  Press("gunsButton");
  Seconds(0.4);
  Press("gunSlotsBtn");
  Press("openSlot2Btn");
  EXPECT_TRUE(Pressable("buySlot2Btn"));
  Press("buySlot2Btn");
  Seconds(0.6);
  EXPECT_TRUE(FileRecord()->gun2SlotUnlocked);
  EXPECT_EQ(FileRecord()->CoinAmount, 0);
}

// Each raise locks its control for a second of real time and holds off the tab's re-enabling;
// the first lock to end lets the tab make both raise controls pressable again, so the other one
// can be raised before its own second is over.
TEST_F(ShopSceneTest, TheFirstGunRaiseLockToEndFreesBothRaiseControls) {
  Record().CoinAmount = 5000;
  StartIn("4Shop");
  OpenGunsOnThePlasmaShooter();
  Press("payDamage");
  Seconds(0.5);
  Press("payFillSpeed");
  EXPECT_FALSE(Pressable("payDamage"));
  EXPECT_FALSE(Pressable("payFillSpeed"));
  Seconds(0.55);  // the damage lock is over, the fill-speed lock has 0.45 s to go
  EXPECT_TRUE(Pressable("payDamage"));
  EXPECT_TRUE(Pressable("payFillSpeed"));
  Press("payFillSpeed");
  Seconds(0.6);
  EXPECT_EQ(Record().gun1_damage, 2);
  EXPECT_EQ(Record().gun1_fillspeed, 3);
  EXPECT_EQ(FileRecord()->CoinAmount, 5000 - 100 - 100 - 200);
}

}  // namespace
