/*
 * Checks how owned guns are put into the two weapon slots, how slot 2 is bought, and how the
 * choice reaches a run. A test prepares the save record, visits the panel and opens the chooser,
 * then compares the slot pictures and list markers with the record, the save file and PassData.
 * Controls in the lists are named after gun and slot, so "gun3_2" puts gun3 into slot 2. Some
 * tests call the chooser directly to reach cases its controls do not allow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/guns/GunPanelFixture.h"
#include "platform/present/ui/Image.h"
#include "run/weapons/GunMechanism.h"
#include "scenes/Scenes.h"

namespace {

using gun_test::GunPanelFixture;

class GunChooser : public GunPanelFixture {
 protected:
  // The first gun has no flag to set here; even a new save owns it.
  void OwnEveryGun() { Record().gun2_unlocked = Record().gun3_unlocked = Record().gun4_unlocked = true; }
  std::string SlotPicture(int slot) { return (slot == 1 ? chooser_->Gun1SpriteSlot : chooser_->Gun2SpriteSlot)->picture; }
  // The guns whose choice control can be pressed in a slot's list, and those marked in use.
  std::string Choosable(int slot) { return Listed(slot, [this](const std::string& name) { return Pressable(name); }); }
  std::string Marked(int slot) {
    // The marker's own active flag says nothing about its parents, so the entry must be shown as
    // well.
    return Listed(slot, [this](const std::string& name) { return Shown(name) && Find(name)->FindChild("inUse")->ActiveSelf(); });
  }
  std::string Locked(int slot) {
    return Listed(slot, [this](const std::string& name) { return Shown(name) && Find(name)->FindChild("notOwned")->ActiveSelf(); });
  }

 private:
  template <class Test>
  std::string Listed(int slot, Test test) {
    // The result is a list in gun order parted by single spaces, such as "gun2 gun3", or an empty
    // string when no gun passes, so one comparison covers all four guns.
    std::string listed;
    for (const char* gun : {"gun1", "gun2", "gun3", "gun4"}) {
      if (test(std::string(gun) + "_" + std::to_string(slot))) listed += std::string(listed.empty() ? "" : " ") + gun;
    }
    return listed;
  }
};

TEST_F(GunChooser, ANewSaveShowsThePlasmaShooterInSlotOneAndSlotTwoClosed) {
  Visit();
  OpenChooser();
  EXPECT_EQ(chooser_->Gun1Selected, "gun1");
  EXPECT_EQ(chooser_->Gun2Selected, "");
  EXPECT_EQ(Pass().gun1Selected, "gun1");
  EXPECT_EQ(Pass().gun2Selected, "");
  EXPECT_EQ(SlotPicture(1), "art/weapon/gun1");
  EXPECT_TRUE(Shown("slot2Locked"));
  EXPECT_FALSE(Shown("slot2Unlocked"));
  // Nothing can be chosen: the one owned gun is already in slot 1, and the other three are locked.
  EXPECT_EQ(Choosable(1), "");
  EXPECT_EQ(Marked(1), "gun1");
  EXPECT_EQ(Locked(1), "gun2 gun3 gun4");
}

TEST_F(GunChooser, SlotTwoOpensForFiveThousandCoinsOnce) {
  struct Case {
    int coins;
    bool alreadyOpen;
    bool opens;
    int coinsLeft;
  };
  // Exactly 5000 is enough, and 4999 is refused. The last row calls the purchase on an open slot
  // and must keep all 20000 coins.
  const Case cases[] = {{5000, false, true, 0}, {4999, false, false, 4999}, {12000, false, true, 7000}, {20000, true, true, 20000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + (c.alreadyOpen ? " open" : " closed"));
    Record().CoinAmount = c.coins;
    Record().gun2SlotUnlocked = c.alreadyOpen;
    Visit();
    OpenChooser();
    if (!c.alreadyOpen) {
      Tap("openSlot2Btn");
      ASSERT_TRUE(Shown("slot2Panel"));
      // Two taps land in one frame, yet 12000 coins must end at 7000 and not at 2000. A refusal
      // leaves the sale panel open and does not raise the separate not-enough panel.
      Tap("buySlot2Btn", 2);
      EXPECT_EQ(Shown("slot2Panel"), !c.opens);
      EXPECT_FALSE(Shown("gunNotEnough"));
    } else {
      chooser_->ActivateSlot2();
    }
    Frames(1);
    EXPECT_EQ(Record().gun2SlotUnlocked, c.opens);
    EXPECT_EQ(Shown("slot2Unlocked"), c.opens);
    EXPECT_EQ(Shown("slot2Locked"), !c.opens);
    Settle();
    EXPECT_EQ(Record().CoinAmount, c.coinsLeft);
    if (c.opens) {
      EXPECT_TRUE(FileRecord().value().gun2SlotUnlocked);
    }
  }
}

// Only guns that are owned and in no slot can be chosen; the guns in the slots are marked in both
// lists, and a gun leaving a slot can be chosen again at once.
TEST_F(GunChooser, ChoicesFillTheSlotsAndNeverPutOneGunInBoth) {
  Record().gun2_unlocked = Record().gun3_unlocked = true;
  Record().gun2SlotUnlocked = true;
  Visit();
  OpenChooser();
  EXPECT_EQ(Choosable(1), "gun2 gun3");
  EXPECT_EQ(Choosable(2), "gun2 gun3");
  EXPECT_EQ(Locked(2), "gun4");
  struct Step {
    const char* control;
    const char* slot1;
    const char* slot2;
    const char* choosable;
    const char* marked;
  };
  // The steps build on one another, starting from gun1 in slot 1 and slot 2 empty. The second step
  // pushes gun1 out of slot 1, which is what lets the third put it into slot 2. With three guns
  // owned and two slots filled, just one gun is left to choose.
  const Step steps[] = {
      {"gun3_2", "gun1", "gun3", "gun2", "gun1 gun3"},
      {"gun2_1", "gun2", "gun3", "gun1", "gun2 gun3"},
      {"gun1_2", "gun2", "gun1", "gun3", "gun1 gun2"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.control);
    Tap(step.control);
    EXPECT_EQ(Record().gun1Selected, step.slot1);
    EXPECT_EQ(Record().gun2Selected, step.slot2);
    EXPECT_EQ(Pass().gun1Selected, step.slot1);
    EXPECT_EQ(Pass().gun2Selected, step.slot2);
    EXPECT_EQ(FileRecord().value().gun1Selected, step.slot1);
    EXPECT_EQ(FileRecord().value().gun2Selected, step.slot2);
    EXPECT_EQ(SlotPicture(1), "art/weapon/" + std::string(step.slot1));
    EXPECT_EQ(SlotPicture(2), "art/weapon/" + std::string(step.slot2));
    // Both lists must offer the same guns, since a gun held by either slot is barred from both.
    EXPECT_EQ(Choosable(1), step.choosable);
    EXPECT_EQ(Choosable(2), step.choosable);
    EXPECT_EQ(Marked(1), step.marked);
    EXPECT_EQ(Marked(2), step.marked);
  }
}

TEST_F(GunChooser, AChoiceTheControlsWouldNotAllowIsRefused) {
  Record().gun3_unlocked = true;
  Visit();
  struct Case {
    int slot;
    const char* gun;
  };
  const Case refused[] = {
      {2, "gun3"},   // slot 2 is closed
      {1, "gun4"},   // not owned
      {1, "laser"},  // no gun
      {1, ""},
  };
  for (const Case& c : refused) {
    if (c.slot == 1) {
      // The calls go past the controls, so the chooser itself has to refuse the closed slot, the
      // gun not owned and the ids that match no gun.
      chooser_->ChangeGun1(c.gun);
    } else {
      chooser_->ChangeGun2(c.gun);
    }
  }
  // Slot 2 is opened first so that a closed slot cannot be the reason for this refusal; what
  // remains is that gun1 is already in slot 1.
  Record().gun2SlotUnlocked = true;
  chooser_->ChangeGun2("gun1");  // the gun of slot 1
  Frames(1);
  EXPECT_EQ(Record().gun1Selected, "gun1");
  EXPECT_EQ(Record().gun2Selected, "");
  EXPECT_EQ(Pass().gun1Selected, "gun1");
  EXPECT_EQ(Pass().gun2Selected, "");
}

TEST_F(GunChooser, ASlotIdThatIsNoGunLeavesThatSlotsPictureAndMarkersAlone) {
  Record().gun1Selected = "laser";
  Record().gun2Selected = "";
  Record().gun2SlotUnlocked = true;
  Visit();
  OpenChooser();
  EXPECT_EQ(SlotPicture(1), "art/ui/guntab_empty");
  EXPECT_EQ(Marked(1), "");
  // The unknown id holds no gun, so gun1 is free. Once it goes into slot 2 it is marked in the
  // list of slot 1 too, while the picture of slot 1 stays empty.
  EXPECT_EQ(Choosable(1), "gun1");
  Tap("gun1_2");
  EXPECT_EQ(Marked(1), "gun1");
  EXPECT_EQ(SlotPicture(1), "art/ui/guntab_empty");
  EXPECT_EQ(SlotPicture(2), "art/weapon/gun1");
}

// The chosen guns travel: into the next run through PassData, and into the next start of the
// game through the save file.
TEST_F(GunChooser, TheChosenGunsReachTheRunWithTheirLevels) {
  scenes::RegisterScenes(engine());
  OwnEveryGun();
  Record().gun2SlotUnlocked = true;
  Record().isFirstTimeOpen = false;
  // The four levels 5, 3, 2 and 7 all differ, so a mix-up of guns, slots or stats on the way into
  // the run would show.
  Record().gun4_damage = 5;
  Record().gun4_fillspeed = 3;
  Record().gun3_damage = 2;
  Record().gun3_fillspeed = 7;
  Pass().stageSelected = "portOfSouthampton";
  Visit();
  // Position 3 is gun3. Slot 1 already holds gun1, so use puts gun3 into slot 2; the chooser then
  // replaces gun1 with gun4. The run knows these two as "redgun" and "grandpa".
  ShowPosition(3);
  Tap("gunUseBtn");  // into the empty slot 2
  OpenChooser();
  Tap("gun4_1");
  engine().LoadScene("6Gameplay_1PortOfSouthampton");
  Frames(2);
  const auto* guns = engine().FindWithTag("Player")->GetComponent<game::GunMechanism>();
  ASSERT_NE(guns, nullptr);
  EXPECT_EQ(guns->whatGunSlot1, "redgun");
  EXPECT_EQ(guns->whatGunSlot2, "grandpa");
  EXPECT_EQ(guns->gun1DamageMultiplier, 5);
  EXPECT_EQ(guns->gun1RefillSpeedMultiplier, 3);
  EXPECT_EQ(guns->gun2DamageMultiplier, 2);
  EXPECT_EQ(guns->gun2RefillSpeedMultiplier, 7);
  const SaveData saved = FileRecord().value();
  EXPECT_EQ(saved.gun1Selected, "gun4");
  EXPECT_EQ(saved.gun2Selected, "gun3");
}

}  // namespace

namespace {

// The panel shut with the chooser and the slot-2 sale open opens again on the gun tab.
TEST_F(GunChooser, ThePanelOpensAgainOnTheGunTab) {
  Visit();
  OpenChooser();
  Tap("openSlot2Btn");
  ASSERT_TRUE(Shown("slot2Panel"));
  plat::GameObject& body = *Find("gunBody");
  // The panel is shut without closing either view first, so the reset has to come from opening it
  // again.
  body.SetActive(false);
  Frames(2);
  body.SetActive(true);
  Frames(2);
  EXPECT_TRUE(Shown("gunTabView"));
  EXPECT_FALSE(Shown("gunChooserView"));
  EXPECT_FALSE(Shown("slot2Panel"));
  EXPECT_FALSE(Shown("gunNotEnough"));
}

}  // namespace
