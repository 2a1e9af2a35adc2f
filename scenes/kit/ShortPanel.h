#pragma once

#include <string>

#include "scenes/kit/PanelShell.h"

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace scenes::kit {

// The panel that tells the player a price is more than they have, over a dimmed screen, hidden at
// first: the currency's icon, where to find more, a close control and, where offered, a control
// that asks for free coins for a video. It pops in with the not-enough sound; its close control
// hides it at once with the close sound.
struct ShortPlan {
  std::string name;       // the object to show
  std::string closeName;  // its close control; empty: name + "Close"
  int order = kPanelOrder + 2;  // over the panel it opens from
  bool ducks = false;           // short of ducks instead of coins
  bool unlocking = false;       // "... come back to unlock this one" (a stage), not "for this one"
  std::string freeCoinsName;    // the free-coins control; empty: none
};

plat::GameObject& ShortPanel(plat::Engine& engine, const ShortPlan& plan);

}  // namespace scenes::kit
