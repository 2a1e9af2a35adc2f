#pragma once

#include <string>

#include "platform/engine/Vec.h"

namespace plat {
class Button;
class Engine;
class GameObject;
}  // namespace plat

namespace scenes::kit {

// Where panels sit among the top elements: over the scene's darkening overlay "blackPanel"
// (order 990) and under the fade of a scene change (1000).
inline constexpr int kPanelOrder = 995;

// What a panel that opens over a dimmed screen looks like. Every such panel of the game is made
// here: the cream panel with its title ribbon, a body to fill, an optional round close control on
// its top-right corner, the pop-in with its sound each time it is shown and the out-animation
// "PanelRateAnimOut" (it shrinks away with the close sound; whoever closes the panel hides it).
struct ShellPlan {
  std::string name;   // the object to show and hide
  std::string title;  // on the ribbon; none for an empty text
  plat::Vec2 size{640.0f, 400.0f};
  plat::Vec2 offset{0.0f, 16.0f};  // from the screen's centre (a little low: the ribbon stands above)
  int order = kPanelOrder;
  std::string openCue = "panel_open";
  std::string closeCue = "panel_close";
  std::string closeName;  // the close control's name; empty: no close control
  // Above 0: the panel brings its own dimmer of this darkness, shown and hidden with it, for
  // panels that open on their own (the run's panels, not-enough panels). At 0 it stands alone
  // over the scene's shared overlay (see PanelOverlay).
  float ownDim = 0.0f;
};

struct PanelShell {
  plat::GameObject* root = nullptr;   // show or hide this: the panel, or its own dimmer
  plat::GameObject* panel = nullptr;  // the cream panel
  plat::GameObject* body = nullptr;   // the room inside, under the ribbon
  plat::Button* close = nullptr;      // the close control, when the plan names one
};

// Builds the panel, hidden.
PanelShell AddPanelShell(plat::Engine& engine, const ShellPlan& plan);

// Makes the shell's close control hide the panel at once, with the close sound (for panels that
// open on their own over their own dimmer, where nothing else closes them).
void HideOnClose(plat::Engine& engine, const PanelShell& shell);

// The scene's shared darkening overlay "blackPanel" (made with the wallet), dressed for panels:
// it fades in each time it is shown and fades out in its state "blackPanelAnimOut".
plat::GameObject& PanelOverlay(plat::Engine& engine);

}  // namespace scenes::kit
