#include <gtest/gtest.h>

#include <string>

#include "meta/panels/MenuSceneFixture.h"
#include "platform/present/ui/Button.h"
#include "meta/ChosenFishView.h"
#include "meta/fish/DailyBonusController.h"
#include "meta/fish/PlayerChooser.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "run/weapons/GunMechanism.h"
#include "scenes/Scenes.h"

namespace {

// The real shop, played through presses on its controls; the save record tells what was bought.
class ShopSceneTest : public game_test::MenuSceneFixture {
 protected:
  bool Pressable(const std::string& name) { return Find(name).GetComponent<plat::Button>()->Pressable(); }
  // Opens the egg panel and pays for a spin.
  void SpinTheWheel() {
    Press("eggButton");
    Seconds(0.4);
    Press("spinBtn");
  }
  void SpinToRest() { Seconds(5.0); }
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

// The spin is paid and its fish won in one write, whatever interrupts the wheel afterwards.
TEST_F(ShopSceneTest, ASpinInterruptedAnyWayNeverPartsTheCoinsFromTheFish) {
  enum class Interruption { PanelClosedAndShopLeft, BackKey, AppKilled };
  for (const Interruption interruption : {Interruption::PanelClosedAndShopLeft, Interruption::BackKey, Interruption::AppKilled}) {
    SCOPED_TRACE(static_cast<int>(interruption));
    Record().CoinAmount = 1000;
    Record().fish2_unlocked = false;
    StartIn("4Shop");
    SpinTheWheel();
    if (interruption == Interruption::PanelClosedAndShopLeft) {
      Seconds(0.2);
      Press("EggBackBtn");
      Seconds(1.0);
      Press("backButton");
      Seconds(3.0);
      EXPECT_EQ(Active(), "3Hall");
    } else if (interruption == Interruption::BackKey) {
      Seconds(0.2);
      PressBackKey();
      Seconds(3.0);
    }
    const SaveData saved = FileRecord().value();  // a killed app left only the file
    EXPECT_EQ(saved.CoinAmount, 0);
    EXPECT_TRUE(saved.fish2_unlocked);
  }
}

// One paid spin a shop visit: the egg panel reopened shows the wheel with its spin control off, and
// a press on it takes nothing. The next shop visit offers the next spin at the next price, and its
// preview offers USE IT again.
TEST_F(ShopSceneTest, ASecondSpinInOneShopVisitIsRefusedAndTheNextVisitOffersIt) {
  Record().CoinAmount = 3000;
  StartIn("4Shop");
  SpinTheWheel();
  SpinToRest();
  ASSERT_TRUE(Shown("fishPreviewPanel"));
  Press("useWonFishBtn");
  EXPECT_TRUE(Shown("wonFishInUse"));
  Press("EggBackBtn");
  Seconds(0.6);

  Press("eggButton");
  Seconds(0.4);
  EXPECT_TRUE(Shown("fishSpinPanel"));
  EXPECT_FALSE(Shown("fishPreviewPanel"));
  EXPECT_FALSE(Pressable("spinBtn"));
  Press("spinBtn");
  SpinToRest();
  EXPECT_TRUE(Shown("fishSpinPanel"));
  EXPECT_FALSE(FileRecord()->fish3_unlocked);
  EXPECT_EQ(FileRecord()->CoinAmount, 2000);

  Press("EggBackBtn");
  Seconds(0.6);
  StartIn("4Shop");
  Press("eggButton");
  Seconds(0.4);
  EXPECT_EQ(Find("spinBtn").GetComponentInChildren<plat::Label>()->text, "2000");
  EXPECT_TRUE(Pressable("spinBtn"));
  Press("spinBtn");
  SpinToRest();
  EXPECT_TRUE(Shown("fishPreviewPanel"));
  EXPECT_EQ(engine().FindComponent<game::DailyBonusController>()->fishName->text, "Origami Fish");
  EXPECT_TRUE(Shown("useWonFishBtn"));
  EXPECT_FALSE(Shown("wonFishInUse"));
  EXPECT_TRUE(FileRecord()->fish3_unlocked);
  EXPECT_EQ(FileRecord()->CoinAmount, 0);
}

// The won fish put to use on the wheel's preview is the fish of the next launch: the hall swims it.
TEST_F(ShopSceneTest, AWonFishPutToUseSwimsInTheHallAfterARelaunch) {
  Record().CoinAmount = 1000;
  StartIn("4Shop");
  SpinTheWheel();
  SpinToRest();
  Press("useWonFishBtn");
  Press("EggBackBtn");
  Seconds(0.6);
  Press("backButton");
  Seconds(3.0);
  ASSERT_EQ(Active(), "3Hall");
  RelaunchIn("3Hall");
  const auto& view = *engine().FindComponent<game::ChosenFishView>();
  EXPECT_EQ(view.body->picture, "art/fish/fishboy2_body");
  EXPECT_EQ(view.name->text, "Fishy Boy");
  EXPECT_EQ(FileRecord()->fishSelected, "fishBoy2");
}

// No video provider. The fish tab's roll may offer a free raise, but as no video is ready to pay
// for it the paid raise stays in its place and raises the stat; the gun panel's free-coins control
// is answered at once with the notice and goes off for the rest of the shop visit.
TEST_F(ShopSceneTest, WithoutAVideoProviderEveryStatCanBeRaisedAndNoControlWaits) {
  Record().CoinAmount = 50;
  StartIn("4Shop");
  auto& chooser = *engine().FindComponent<game::PlayerChooser>();
  chooser.randomFreeUpgrade = 3;  // the roll offered a free attack raise
  chooser.randomAttackHealthUpgrade = 1;
  scene_.Frames(1);
  EXPECT_FALSE(Shown("free_attack"));
  Press("paid_attack");  // 50 coins are short of the 100: the coins panel offers free coins
  ASSERT_TRUE(Shown("ranOutCoinPanel"));
  Press("freeCoinBtn");
  EXPECT_TRUE(Shown("noVideoNotice"));
  EXPECT_FALSE(Pressable("freeCoinBtn"));
  Press("ranOutCoinPanelClose");

  Record().CoinAmount = 150;
  StartIn("4Shop");
  auto& again = *engine().FindComponent<game::PlayerChooser>();  // the shop is made anew
  again.randomFreeUpgrade = 3;
  again.randomAttackHealthUpgrade = 1;
  scene_.Frames(1);
  Press("paid_attack");
  Seconds(0.6);
  EXPECT_EQ(FileRecord()->fish1_attack, 2);
  EXPECT_EQ(FileRecord()->CoinAmount, 50);

  OpenGunsOnThePlasmaShooter();
  Press("payDamage");
  ASSERT_TRUE(Shown("gunNotEnough"));
  Press("gunFreeCoinBtn");
  EXPECT_TRUE(Shown("noVideoNotice"));
  EXPECT_FALSE(Pressable("gunFreeCoinBtn"));
  Seconds(3.0);
  EXPECT_FALSE(Shown("noVideoNotice"));
  Press("gunFreeCoinBtn");
  EXPECT_FALSE(Shown("noVideoNotice"));
  EXPECT_EQ(FileRecord()->CoinAmount, 50);
}

// A save with a gap in the owned fish (fish 1, 3 and 5, say, from a hand-edited or older file):
// the tab's roster holds them in table order, so its places are not the table's. Browsing to each
// shows that fish's picture and name, saves its id, raises its own levels, and the USE control
// chooses it for the runs.
TEST_F(ShopSceneTest, AGapInTheOwnedFishKeepsPictureNameSavedIdAndUseInAgreement) {
  Record().CoinAmount = 1000;
  Record().fish3_unlocked = true;
  Record().fish5_unlocked = true;
  StartIn("4Shop");
  const auto& chooser = *engine().FindComponent<game::PlayerChooser>();
  struct Place {
    const char* id;
    const char* name;
    const char* picture;
    SaveInt32 SaveData::*attack;
  };
  const Place places[] = {{"origamiFish", "Origami Fish", "art/fish/origamifish_body", &SaveData::fish3_attack},
                          {"fango", "Fango", "art/fish/fango_body", &SaveData::fish5_attack}};
  for (const Place& place : places) {
    SCOPED_TRACE(place.id);
    Press("nextFishBtn");
    EXPECT_EQ(chooser.fishImgPlaceholder->picture, place.picture);
    EXPECT_EQ(chooser.fishNameText->text, place.name);
    EXPECT_EQ(FileRecord()->fishSelected, place.id);
    Press("paid_attack");
    Seconds(1.1);
    EXPECT_EQ(Record().*place.attack, 2);
    Press("useFishBtn");
    EXPECT_EQ(game::PassData::Instance->fishSelected, place.id);
    EXPECT_TRUE(Shown("fishInUse"));
  }
  EXPECT_EQ(Record().fish2_attack, 1);
  EXPECT_EQ(Record().fish4_attack, 1);
  EXPECT_FALSE(Pressable("nextFishBtn")) << "three fish: the last place is the third";

  StartIn("4Shop");  // the tab starts on the chosen fish, in its roster place
  EXPECT_EQ(engine().FindComponent<game::PlayerChooser>()->fishImgPlaceholder->picture, "art/fish/fango_body");
  EXPECT_TRUE(Shown("fishInUse"));
}

// Guns put into the slots in the chooser are the next launch's guns: the managers made again from
// the file hand them to a run, which fires them.
TEST_F(ShopSceneTest, GunsChosenInTheChooserSurviveARelaunchAndReachTheRun) {
  scenes::RegisterScenes(engine());
  Record().gun3_unlocked = true;
  Record().gun4_unlocked = true;
  Record().gun2SlotUnlocked = true;
  Record().isFirstTimeOpen = false;
  StartIn("4Shop");
  Press("gunsButton");
  Seconds(0.4);
  Press("gunSlotsBtn");
  Press("gun4_1");
  Press("gun3_2");
  RelaunchIn("6Gameplay_1PortOfSouthampton");
  const auto* guns = engine().FindWithTag("Player")->GetComponent<game::GunMechanism>();
  ASSERT_NE(guns, nullptr);
  EXPECT_EQ(guns->whatGunSlot1, "redgun");
  EXPECT_EQ(guns->whatGunSlot2, "grandpa");
}

}  // namespace
