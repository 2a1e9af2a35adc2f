#pragma once

#include <array>
#include <string_view>

#include "core/save/SaveData.h"

namespace game {

// The picture beside a goal, on its popup and on the pause panel.
enum class MissionIcon { None, Trophy, Rocket, Fish, Coin, MangoShooter, PlasmaShooter, GrandpaTeeth, RedGun };

// How a reached goal fills the achievement popup.
enum class MissionPopup {
  OneLine,   // icon, and the goal's text on one line beside it
  TwoLines,  // icon, and the popup's own two-line text beside it
  NoIcon,    // the goal's text alone
};

// One lifetime goal. It is reached when its counter equals `value` exactly, or when its ownership
// flag is set; a goal with neither is never reached.
struct Mission {
  std::string_view text;
  MissionIcon icon;
  SaveInt32 SaveData::*counter;
  int value;
  SaveBoolean SaveData::*owned;
  SaveBoolean SaveData::*goalFlag;
  int coins;
  MissionPopup popup;
  std::string_view popupText;  // the two-line text; empty for the other layouts
  // A goal without a rule that the trophies panel shows as reached while this is owned (buying the
  // plasma shooter, owned from the start); its goal flag in the save stays as the rules leave it.
  SaveBoolean SaveData::*shownOwned;

  bool Reached(const SaveData& data) const {
    if (counter != nullptr) return data.*counter == value;
    if (owned != nullptr) return data.*owned;
    return false;
  }
};

// The 44 goals, by mission number: the number is what a run draws as one of its three missions.
struct MissionTable {
  static constexpr int kCount = 44;
  static const std::array<Mission, kCount>& All();
  static const Mission& At(int number) { return All()[static_cast<std::size_t>(number)]; }
};

}  // namespace game
