#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/SaveDateTime.h"

// The player's whole progress: one record, written and read whole. Each Int32, Boolean, String
// and DateTime member below is stored in the save stream under its own name, in this order.
//
// This list is the one description of the record: the struct, the field table (SaveField.h), the
// stream writer and reader, the save tool's dump and set all expand it, so a field is added or
// renamed in one place. Each entry is X(type, name, value of a new save).
#define DRIFTSCALE_SAVE_DATA_FIELDS(X) \
  X(Int32, CoinAmount, 200) \
  X(Int32, DuckAmount, 20) \
  X(Boolean, isFirstTimeOpen, true) \
  X(Int32, gamePlayed, 0) \
  X(Int32, rocketFired, 0) \
  X(Int32, fishAte, 0) \
  X(Int32, enemyKilled, 0) \
  X(Int32, coinTaken, 0) \
  X(Int32, powerupUsed, 0) \
  X(Boolean, mangoShooterUnlocked, false) \
  X(Int32, mangoShooterFired, 0) \
  X(Boolean, plasmaGunUnlocked, false) \
  X(Int32, plasmaGunFired, 0) \
  X(Boolean, grandpaTeethUnlocked, false) \
  X(Int32, grandpaTeethFired, 0) \
  X(Boolean, redGunUnlocked, false) \
  X(Int32, redGunFired, 0) \
  X(Int32, coinCollected, 0) \
  X(Int32, duckCollected, 0) \
  X(Int32, bossKilled, 0) \
  X(Int32, gunFired, 0) \
  X(Boolean, gun2SlotUnlocked, false) \
  X(Boolean, portOfSouthampton_unlocked, true) \
  X(Boolean, arthurLake_unlocked, false) \
  X(Boolean, sphinxOase_unlocked, false) \
  X(Boolean, sonOfKrakatoa_unlocked, false) \
  X(Boolean, frozenIceCube_unlocked, false) \
  X(Int32, portOfSouthampton_distance, 0) \
  X(Int32, arthurLake_distance, 0) \
  X(Int32, sphinxOase_distance, 0) \
  X(Int32, sonOfKrakatoa_distance, 0) \
  X(Int32, frozenIceCube_distance, 0) \
  X(String, fishSelected, "FishyBoy") \
  X(Boolean, fish1_unlocked, true) \
  X(Int32, fish1_attack, 1) \
  X(Int32, fish1_health, 1) \
  X(Int32, fish1_speed, 1) \
  X(Boolean, fish2_unlocked, false) \
  X(Int32, fish2_attack, 1) \
  X(Int32, fish2_health, 1) \
  X(Int32, fish2_speed, 1) \
  X(Boolean, fish3_unlocked, false) \
  X(Int32, fish3_attack, 1) \
  X(Int32, fish3_health, 1) \
  X(Int32, fish3_speed, 1) \
  X(Boolean, fish4_unlocked, false) \
  X(Int32, fish4_attack, 1) \
  X(Int32, fish4_health, 1) \
  X(Int32, fish4_speed, 1) \
  X(Boolean, fish5_unlocked, false) \
  X(Int32, fish5_attack, 1) \
  X(Int32, fish5_health, 1) \
  X(Int32, fish5_speed, 1) \
  X(Boolean, fish6_unlocked, false) \
  X(Int32, fish6_attack, 1) \
  X(Int32, fish6_health, 1) \
  X(Int32, fish6_speed, 1) \
  X(Boolean, fish7_unlocked, false) \
  X(Int32, fish7_attack, 1) \
  X(Int32, fish7_health, 1) \
  X(Int32, fish7_speed, 1) \
  X(Boolean, fish8_unlocked, false) \
  X(Int32, fish8_attack, 1) \
  X(Int32, fish8_health, 1) \
  X(Int32, fish8_speed, 1) \
  X(Boolean, fish9_unlocked, false) \
  X(Int32, fish9_attack, 1) \
  X(Int32, fish9_health, 1) \
  X(Int32, fish9_speed, 1) \
  X(Boolean, fish10_unlocked, false) \
  X(Int32, fish10_attack, 1) \
  X(Int32, fish10_health, 1) \
  X(Int32, fish10_speed, 1) \
  X(String, gun1Selected, "gun1") \
  X(String, gun2Selected, "") \
  X(Boolean, gun1_unlocked, true) \
  X(Int32, gun1_fillspeed, 1) \
  X(Int32, gun1_damage, 1) \
  X(Int32, gun1_fillspeedPrice, 100) \
  X(Int32, gun1_damagePrice, 100) \
  X(Boolean, gun2_unlocked, false) \
  X(Int32, gun2_fillspeed, 1) \
  X(Int32, gun2_damage, 1) \
  X(Int32, gun2_fillspeedPrice, 200) \
  X(Int32, gun2_damagePrice, 200) \
  X(Boolean, gun3_unlocked, false) \
  X(Int32, gun3_fillspeed, 1) \
  X(Int32, gun3_damage, 1) \
  X(Int32, gun3_fillspeedPrice, 300) \
  X(Int32, gun3_damagePrice, 300) \
  X(Boolean, gun4_unlocked, false) \
  X(Int32, gun4_fillspeed, 1) \
  X(Int32, gun4_damage, 1) \
  X(Int32, gun4_fillspeedPrice, 400) \
  X(Int32, gun4_damagePrice, 400) \
  X(Int32, powerupHealthAmount, 3) \
  X(Int32, powerupShieldAmount, 1) \
  X(Int32, powerupTimewarpAmount, 2) \
  X(Boolean, playedonegame, false) \
  X(Boolean, played10games, false) \
  X(Boolean, played20games, false) \
  X(Boolean, played50games, false) \
  X(Boolean, played100games, false) \
  X(Boolean, fired25rockets, false) \
  X(Boolean, fired50rockets, false) \
  X(Boolean, fired75rockets, false) \
  X(Boolean, fired100rockets, false) \
  X(Boolean, eat50fishes, false) \
  X(Boolean, eat100fishes, false) \
  X(Boolean, eat300fishes, false) \
  X(Boolean, eat500fishes, false) \
  X(Boolean, eat1000fishes, false) \
  X(Boolean, beat25enemies, false) \
  X(Boolean, beat75enemies, false) \
  X(Boolean, beat150enemies, false) \
  X(Boolean, beat300enemies, false) \
  X(Boolean, take100coins, false) \
  X(Boolean, take200coins, false) \
  X(Boolean, take500coins, false) \
  X(Boolean, take750coins, false) \
  X(Boolean, take1000coins, false) \
  X(Boolean, use10powerup, false) \
  X(Boolean, use20powerup, false) \
  X(Boolean, use50powerup, false) \
  X(Boolean, use100powerup, false) \
  X(Boolean, use250powerup, false) \
  X(Boolean, purchasedmangoshooter, false) \
  X(Boolean, purchasedplasmagun, false) \
  X(Boolean, purchasedgrandpasteeth, false) \
  X(Boolean, purchasedredgun, false) \
  X(Boolean, fire10xmangoshooter, false) \
  X(Boolean, fire25xmangoshooter, false) \
  X(Boolean, fire50xmangoshooter, false) \
  X(Boolean, fire10xplasmagun, false) \
  X(Boolean, fire25xplasmagun, false) \
  X(Boolean, fire50xplasmagun, false) \
  X(Boolean, fire10xgrandpasteeth, false) \
  X(Boolean, fire25xgrandpasteeth, false) \
  X(Boolean, fire50xgrandpasteeth, false) \
  X(Boolean, fire10xredgun, false) \
  X(Boolean, fire25xredgun, false) \
  X(Boolean, fire50xredgun, false) \
  X(Boolean, isGameRated, false) \
  X(Boolean, code1Redeemed, false) \
  X(Boolean, code2Redeemed, false) \
  X(Boolean, code3Redeemed, false) \
  X(Boolean, code4Redeemed, false) \
  X(Boolean, code5Redeemed, false) \
  X(DateTime, LastOpenTime, {})

using SaveInt32 = std::int32_t;
using SaveBoolean = bool;
// No text at all (std::nullopt) and the empty text are different values: an empty gun2Selected
// means an empty second gun slot, and both must survive a round trip through the file.
using SaveString = std::optional<std::string>;

// Members are named exactly as the save stream names them. A default-made record holds the values
// of a new save, except LastOpenTime, which the maker of a new save stamps with the current time.
struct SaveData {
#define DRIFTSCALE_SAVE_DATA_MEMBER(type, name, value) Save##type name = value;
  DRIFTSCALE_SAVE_DATA_FIELDS(DRIFTSCALE_SAVE_DATA_MEMBER)
#undef DRIFTSCALE_SAVE_DATA_MEMBER

  bool operator==(const SaveData&) const = default;
};
