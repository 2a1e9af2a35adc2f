#pragma once

#include <string>

#include "platform/present/Canvas.h"
#include "platform/present/text/Tr.h"
#include "scenes/kit/Widgets.h"

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace scenes::shop {

// The shop's status markers in a control's place ("IN USE", "MAX"): one look for the fish tab,
// the wheel's won fish and the gun panel, so a state reads the same wherever it shows.
namespace badge {
inline constexpr plat::Color kGreen{0.361f, 0.784f, 0.353f, 1.0f};  // in use (the confirm green)
inline constexpr plat::Color kGold{1.0f, 0.824f, 0.247f, 1.0f};     // at the top level (coin gold)
}  // namespace badge

// A white pill tinted `color`, with an optional icon before its word in light button letters.
plat::GameObject& StatusBadge(plat::Engine& engine, const std::string& name, plat::GameObject& parent, const std::string& word,
                              const std::string& icon, plat::Color color, const kit::Place& place);

}  // namespace scenes::shop
