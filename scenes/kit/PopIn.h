#pragma once

#include <string>

namespace plat {
class GameObject;
class Image;
}  // namespace plat

namespace scenes::kit {

// Each time the dimmer `cover` is shown, it fades up to `dim` while the `panel` on it pops in
// (grows past its size and settles), and `cue` sounds on the scene's control sound source. It runs
// on real time, so it also plays over a stopped game.
void PopIn(plat::Image& cover, plat::GameObject& panel, const std::string& cue, float dim);

// The same pop for a panel that is shown on its own, over a dimmer that something else shows.
void PopIn(plat::GameObject& panel, const std::string& cue);

}  // namespace scenes::kit
