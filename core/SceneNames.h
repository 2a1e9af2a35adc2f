#pragma once

#include <string_view>

namespace game {

// The menu scenes of the game's scene chain; the stage scenes are in StageTable.
struct SceneNames {
  static constexpr std::string_view kStart = "1Start";
  static constexpr std::string_view kHome = "2Home";
  static constexpr std::string_view kHall = "3Hall";
  static constexpr std::string_view kShop = "4Shop";
  static constexpr std::string_view kMap = "5Map";
};

}  // namespace game
