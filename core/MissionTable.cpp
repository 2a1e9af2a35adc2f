/*
 * Holds the lifetime goals as one constant array and hands it out by reference. Three small
 * builders fill the rows, and the one a row uses decides its rule: Count sets a counter and a
 * target, Owned sets an ownership flag, and Never leaves both null; Mission::Reached tests them in
 * that order. A row's place in the array is its mission number, starting at 0, so moving or
 * inserting a row renumbers the goals after it. The rows hold pointers to SaveData members rather
 * than values, so one table serves whichever record Reached is given.
 */
#include "core/MissionTable.h"

#include "platform/present/text/Tr.h"

namespace game {
namespace {

using enum MissionIcon;
using enum MissionPopup;

// Builds a goal that is reached while a lifetime counter stands exactly at `value`. The row for 25
// enemies holds when enemyKilled is 25, but not at 24 or 26, so a check made only after the
// counter has moved past the target finds nothing. Rows that share a counter, such as 10, 20 and
// 50 games, therefore never hold together. `popupText` may be left out for OneLine and NoIcon,
// which show `text`; a TwoLines row has to pass its own.
constexpr Mission Count(std::string_view text, MissionIcon icon, SaveInt32 SaveData::*counter, int value,
                        SaveBoolean SaveData::*goalFlag, int coins, MissionPopup popup,
                        std::string_view popupText = {}) {
  // The values are matched to Mission's fields by position, so a change to the field order there
  // must be repeated in all three builders. The null after `value` is the ownership flag, and the
  // last one means the trophies panel gets no special case.
  return {text, icon, counter, value, nullptr, goalFlag, coins, popup, popupText, nullptr};
}

// Builds a goal that is reached while an unlock flag in the save is set. Unlike a counter goal it
// goes on holding for as long as the flag stays set: with gun2_unlocked true, the mang-o shooter
// row holds at every check and is worth 300 coins. `popupText` has no default here because the
// layout is always TwoLines, even for a text without a line break such as the red gun's.
constexpr Mission Owned(std::string_view text, MissionIcon icon, SaveBoolean SaveData::*owned,
                        SaveBoolean SaveData::*goalFlag, int coins, std::string_view popupText) {
  // The null counter is what sends Reached on to the ownership flag; the 0 beside it is then never
  // compared.
  return {text, icon, nullptr, 0, owned, goalFlag, coins, TwoLines, popupText, nullptr};
}

// The plasma shooter is owned from the start, so buying it is a goal without a rule: it can be
// listed as a run mission but never completes. The trophies panel shows it reached for an owner, so
// that all 44 can be seen reached there.
constexpr Mission Never(std::string_view text, MissionIcon icon, SaveBoolean SaveData::*goalFlag, SaveBoolean SaveData::*shownOwned) {
  // With counter and ownership flag both null, Reached falls through to false whatever the save
  // holds, which is why the reward can be 0. The plasma row's gun1_unlocked goes into the last
  // field instead, which Reached does not read; putting it in the ownership field would make the
  // goal complete for every owner.
  return {text, icon, nullptr, 0, nullptr, goalFlag, 0, OneLine, {}, shownOwned};
}

// The spaces around the line breaks of the two-line texts belong to the popup's text.
const std::array<Mission, MissionTable::kCount> kMissions = {{
    Count(plat::Tr("played one game"), Trophy, &SaveData::gamePlayed, 1, &SaveData::playedonegame, 100, OneLine),
    Count(plat::Tr("played 10 games"), Trophy, &SaveData::gamePlayed, 10, &SaveData::played10games, 500, OneLine),
    Count(plat::Tr("played 20 games"), Trophy, &SaveData::gamePlayed, 20, &SaveData::played20games, 1000, OneLine),
    Count(plat::Tr("played 50 games"), Trophy, &SaveData::gamePlayed, 50, &SaveData::played50games, 3000, OneLine),
    Count(plat::Tr("played 100 games"), Trophy, &SaveData::gamePlayed, 100, &SaveData::played100games, 7000, OneLine),
    Count(plat::Tr("fired 25 rockets"), Rocket, &SaveData::rocketFired, 25, &SaveData::fired25rockets, 250, OneLine),
    Count(plat::Tr("fired 50 rockets"), Rocket, &SaveData::rocketFired, 50, &SaveData::fired50rockets, 750, OneLine),
    Count(plat::Tr("fired 75 rockets"), Rocket, &SaveData::rocketFired, 75, &SaveData::fired75rockets, 1250, OneLine),
    Count(plat::Tr("fired 100 rockets"), Rocket, &SaveData::rocketFired, 100, &SaveData::fired100rockets, 1750, OneLine),
    Count(plat::Tr("eat 50 fishes"), Fish, &SaveData::fishAte, 50, &SaveData::eat50fishes, 100, OneLine),
    Count(plat::Tr("eat 100 fishes"), Fish, &SaveData::fishAte, 100, &SaveData::eat100fishes, 200, OneLine),
    Count(plat::Tr("eat 300 fishes"), Fish, &SaveData::fishAte, 300, &SaveData::eat300fishes, 500, OneLine),
    Count(plat::Tr("eat 500 fishes"), Fish, &SaveData::fishAte, 500, &SaveData::eat500fishes, 700, OneLine),
    Count(plat::Tr("eat 1000 fishes"), Fish, &SaveData::fishAte, 1000, &SaveData::eat1000fishes, 2000, OneLine),
    Count(plat::Tr("beat 25 enemies"), None, &SaveData::enemyKilled, 25, &SaveData::beat25enemies, 200, NoIcon),
    Count(plat::Tr("beat 75 enemies"), None, &SaveData::enemyKilled, 75, &SaveData::beat75enemies, 500, NoIcon),
    Count(plat::Tr("beat 150 enemies"), None, &SaveData::enemyKilled, 150, &SaveData::beat150enemies, 1200, NoIcon),
    Count(plat::Tr("beat 300 enemies"), None, &SaveData::enemyKilled, 300, &SaveData::beat300enemies, 3000, NoIcon),
    Count(plat::Tr("take 100 coins"), Coin, &SaveData::coinTaken, 100, &SaveData::take100coins, 100, OneLine),
    Count(plat::Tr("take 200 coins"), Coin, &SaveData::coinTaken, 200, &SaveData::take200coins, 300, OneLine),
    Count(plat::Tr("take 500 coins"), Coin, &SaveData::coinTaken, 500, &SaveData::take500coins, 750, OneLine),
    Count(plat::Tr("take 750 coins"), Coin, &SaveData::coinTaken, 750, &SaveData::take750coins, 1250, OneLine),
    Count(plat::Tr("take 1000 coins"), Coin, &SaveData::coinTaken, 1000, &SaveData::take1000coins, 2000, OneLine),
    Count(plat::Tr("use 10 power up"), None, &SaveData::powerupUsed, 10, &SaveData::use10powerup, 100, NoIcon),
    Count(plat::Tr("use 20 power up"), None, &SaveData::powerupUsed, 20, &SaveData::use20powerup, 250, NoIcon),
    Count(plat::Tr("use 50 power up"), None, &SaveData::powerupUsed, 50, &SaveData::use50powerup, 750, NoIcon),
    Count(plat::Tr("use 100 power up"), None, &SaveData::powerupUsed, 100, &SaveData::use100powerup, 1500, NoIcon),
    Count(plat::Tr("use 250 power up"), None, &SaveData::powerupUsed, 250, &SaveData::use250powerup, 3000, NoIcon),
    Owned(plat::Tr("purchased mang-o shooter"), MangoShooter, &SaveData::gun2_unlocked, &SaveData::purchasedmangoshooter,
          300, plat::Tr("purchased mang-o \n shooter")),
    Never(plat::Tr("purchased plasma gun"), PlasmaShooter, &SaveData::purchasedplasmagun, &SaveData::gun1_unlocked),
    Owned(plat::Tr("purchased grandpa's teeth"), GrandpaTeeth, &SaveData::gun3_unlocked, &SaveData::purchasedgrandpasteeth,
          500, plat::Tr("purchased grandpa's\nteeth")),
    Owned(plat::Tr("purchased red gun"), RedGun, &SaveData::gun4_unlocked, &SaveData::purchasedredgun, 750,
          plat::Tr("purchased red gun")),
    Count(plat::Tr("fire 10x mang-o shooter"), MangoShooter, &SaveData::mangoShooterFired, 10,
          &SaveData::fire10xmangoshooter, 100, TwoLines, plat::Tr("fire 10x mang-o\nshooter")),
    Count(plat::Tr("fire 25x mang-o shooter"), MangoShooter, &SaveData::mangoShooterFired, 25,
          &SaveData::fire25xmangoshooter, 500, TwoLines, plat::Tr("fire 25x mang-o \n shooter")),
    Count(plat::Tr("fire 50x mang-o shooter"), MangoShooter, &SaveData::mangoShooterFired, 50,
          &SaveData::fire50xmangoshooter, 1000, TwoLines, plat::Tr("fire 50x mang-o \n shooter")),
    Count(plat::Tr("fire 10x plasma gun"), PlasmaShooter, &SaveData::plasmaGunFired, 10, &SaveData::fire10xplasmagun, 100,
          TwoLines, plat::Tr("fire 10x plasma \n gun")),
    Count(plat::Tr("fire 25x plasma gun"), PlasmaShooter, &SaveData::plasmaGunFired, 25, &SaveData::fire25xplasmagun, 500,
          TwoLines, plat::Tr("fire 25x plasma \n gun")),
    Count(plat::Tr("fire 50x plasma gun"), PlasmaShooter, &SaveData::plasmaGunFired, 50, &SaveData::fire50xplasmagun, 1000,
          TwoLines, plat::Tr("fire 50x plasma \n gun")),
    Count(plat::Tr("fire 10x grandpa's teeth"), GrandpaTeeth, &SaveData::grandpaTeethFired, 10,
          &SaveData::fire10xgrandpasteeth, 100, TwoLines, plat::Tr("fire 10x grandpa's \n teeth")),
    Count(plat::Tr("fire 25x grandpa's teeth"), GrandpaTeeth, &SaveData::grandpaTeethFired, 25,
          &SaveData::fire25xgrandpasteeth, 500, TwoLines, plat::Tr("fire 25x grandpa's \n teeth")),
    Count(plat::Tr("fire 50x grandpa's teeth"), GrandpaTeeth, &SaveData::grandpaTeethFired, 50,
          &SaveData::fire50xgrandpasteeth, 1000, TwoLines, plat::Tr("fire 50x grandpa's \n teeth")),
    Count(plat::Tr("fire 10x red gun"), RedGun, &SaveData::redGunFired, 10, &SaveData::fire10xredgun, 100, TwoLines,
          plat::Tr("fire 10x red gun")),
    Count(plat::Tr("fire 25x red gun"), RedGun, &SaveData::redGunFired, 25, &SaveData::fire25xredgun, 500, TwoLines,
          plat::Tr("fire 25x red gun")),
    Count(plat::Tr("fire 50x red gun"), RedGun, &SaveData::redGunFired, 50, &SaveData::fire50xredgun, 1000, TwoLines,
          plat::Tr("fire 50x red gun")),
}};

}  // namespace

// Every call returns the same array, so references and pointers to its rows stay valid while the
// program runs. MissionTable::At indexes it without a range check, so a mission number must lie
// between 0 and 43.
const std::array<Mission, MissionTable::kCount>& MissionTable::All() { return kMissions; }

}  // namespace game
