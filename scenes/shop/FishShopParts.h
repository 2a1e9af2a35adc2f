#pragma once

#include <vector>

#include "meta/fish/FishPicture.h"

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace scenes::shop {

// What the fish tab and the wheel share.

// The seven fish pictures in fish-table order, each named by its fish id.
std::vector<game::FishPicture> FishPictures();

// The shop's not-enough-coins panel "ranOutCoinPanel" over a dimmed screen, hidden at first: made by
// the first caller, found by the next. It pops in with its sound, offers free coins for a video and
// closes with its close control.
plat::GameObject& CoinsShortPanel(plat::Engine& engine);

}  // namespace scenes::shop
