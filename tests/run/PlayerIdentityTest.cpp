/*
 * Checks what a fish works out about itself in its first frame: the hurt state and save fields
 * that belong to its object name, the health factor for its level, and the refill levels of its
 * chosen guns. MakeFish creates the fish and runs that frame, so the save record and the gun
 * choice must be filled in before it is called. Later changes reach the health factor only through
 * a call to AdjustFishHealthMult.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ManagersFixture.h"
#include "run/player/PlayerManager.h"
#include "run/weapons/GunMechanism.h"

namespace {

struct IdentityCase {
  const char* name;
  const char* damagedState;
  // Pointers to members let one test body write the save fields of whichever fish the case names.
  SaveInt32 SaveData::*attack;
  SaveInt32 SaveData::*health;
};

class PlayerIdentity : public game_test::ManagersFixture, public testing::WithParamInterface<IdentityCase> {
 protected:
  game::PlayerManager& MakeFish(const std::string& name) {
    plat::GameObject& fish = engine().CreateObject(name);
    fish.SetTag("Player");
    fish.AddComponent<game::GunMechanism>();
    auto& player = fish.AddComponent<game::PlayerManager>();
    // Set before the first frame, as a scene would do it, so that a test can tell a value the fish
    // replaced from one it left alone.
    player.damagedAnimatorName = "sceneHurtState";
    player.fishAttackMultiplier = 9;
    scene_.Frames(1);
    return player;
  }
};

TEST_P(PlayerIdentity, TheObjectNameChoosesTheHurtStateAndTheLevelsOfItsOwnSaveFields) {
  const IdentityCase& c = GetParam();
  scene_.Frames(1);
  // Attack and health get different levels so that mixed-up fields would show; health level 3 then
  // gives the factor 1.6.
  Record().*c.attack = 6;
  Record().*c.health = 3;
  game::PlayerManager& fish = MakeFish(c.name);
  EXPECT_EQ(fish.damagedAnimatorName, c.damagedState);
  EXPECT_EQ(fish.fishAttackMultiplier, 6);
  EXPECT_EQ(fish.fishHealthMultiplierUnAdj, 3);
  EXPECT_FLOAT_EQ(fish.fishHealthMultiplierAdj, 1.6f);
}

// The object names also become the test names, so they must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SevenFish, PlayerIdentity,
    testing::Values(IdentityCase{"FishyBoy", "FishBoy_damage", &SaveData::fish1_attack, &SaveData::fish1_health},
                    IdentityCase{"fishBoy2", "fishBoy2Damage", &SaveData::fish2_attack, &SaveData::fish2_health},
                    IdentityCase{"origamiFish", "origamiFishZDamaged", &SaveData::fish3_attack, &SaveData::fish3_health},
                    IdentityCase{"blueYelFish", "blueYelFishDamage", &SaveData::fish4_attack, &SaveData::fish4_health},
                    IdentityCase{"fango", "fangoDamaged", &SaveData::fish5_attack, &SaveData::fish5_health},
                    IdentityCase{"bluetang", "bluetangDamaged", &SaveData::fish6_attack, &SaveData::fish6_health},
                    IdentityCase{"yellowTang", "yellowTangDie", &SaveData::fish7_attack, &SaveData::fish7_health}),
    [](const testing::TestParamInfo<IdentityCase>& fish) { return std::string(fish.param.name); });

TEST_F(PlayerIdentity, AnUnknownFishKeepsTheScenesHurtStateAndAttackAndTakesBossHitsWithFactor0) {
  scene_.Frames(1);
  game::PlayerManager& fish = MakeFish("Nemo");
  EXPECT_EQ(fish.damagedAnimatorName, "sceneHurtState");
  EXPECT_EQ(fish.fishAttackMultiplier, 9);
  EXPECT_EQ(fish.fishHealthMultiplierUnAdj, 0);
  // Level 0 has no factor of its own, so the field keeps its 0, and a boss hit multiplied by it
  // costs nothing.
  EXPECT_FLOAT_EQ(fish.fishHealthMultiplierAdj, 0.0f);
}

TEST_F(PlayerIdentity, HealthLevelsOneToEightGiveTheirFactorsAndOthersLeaveItAsItWas) {
  scene_.Frames(1);
  game::PlayerManager& fish = MakeFish("Nemo");
  // Indexed by level. The first entry is the untouched starting value and the last is 1.2 carried
  // over from level 8, so the levels must be tried in rising order.
  const float factors[] = {0.0f, 2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f};
  for (int level = 0; level <= 9; ++level) {
    fish.fishHealthMultiplierUnAdj = level;
    fish.AdjustFishHealthMult();
    EXPECT_FLOAT_EQ(fish.fishHealthMultiplierAdj, factors[level]) << "level " << level;
  }
  // Starting from 0 again shows that level 9 sets nothing, where the loop alone could not tell a
  // kept 1.2 from a new one.
  fish.fishHealthMultiplierAdj = 0.0f;
  fish.fishHealthMultiplierUnAdj = 9;
  fish.AdjustFishHealthMult();
  EXPECT_FLOAT_EQ(fish.fishHealthMultiplierAdj, 0.0f);
}

TEST_F(PlayerIdentity, TheFishTakesTheRefillLevelsOfItsGunsWhichConfigureThemselvesFirst) {
  scene_.Frames(1);
  Record().gun3_fillspeed = 4;
  Record().gun2_fillspeed = 7;
  // Slot 1 holds gun3 and slot 2 holds gun2, so the expected 4 and 7 show that the level follows
  // the gun and not the slot's number.
  game::PassData::Instance->gun1Selected = "gun3";
  game::PassData::Instance->gun2Selected = "gun2";
  game::PlayerManager& fish = MakeFish("FishyBoy");
  EXPECT_FLOAT_EQ(fish.refillGunSpeed1, 4.0f);
  EXPECT_FLOAT_EQ(fish.refillGunSpeed2, 7.0f);
}

}  // namespace
