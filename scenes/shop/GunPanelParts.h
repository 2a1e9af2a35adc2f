#pragma once

#include <string>

namespace plat {
class Button;
class Engine;
class GameObject;
class SoundSource;
}  // namespace plat

namespace game {
class GunChooserScript;
class GunSelector;
}  // namespace game

namespace scenes::shop::guns {

// The gun panel's body is two views over the same components: the gun tab (browse, buy, use,
// raise) and the gun chooser (what goes into the two slots). A control on each view switches to
// the other; both use the one not-enough panel and sound source made here.
struct GunPanelShared {
  game::GunSelector* selector = nullptr;
  game::GunChooserScript* chooser = nullptr;
  plat::GameObject* notEnough = nullptr;  // the not-enough-coins panel, hidden
  plat::SoundSource* sound = nullptr;     // purchases and raises
};

// The gun tab view, on `view`: the carousel, its status entries and the two raise rows.
void BuildGunTab(plat::Engine& engine, plat::GameObject& view, const GunPanelShared& shared);
// The gun chooser view, on `view`: a row of the four guns for each slot, and the sale of slot 2.
void BuildGunChooser(plat::Engine& engine, plat::GameObject& view, const GunPanelShared& shared);

// A panel of the gun panel's own over the whole screen (the kit's panel shell with its own
// dimmer): a titled panel that pops in with `cue`, and a close control named `name` + "Close".
// Gives the panel, to fill; its dimmer, named `name`, is the object to show and hide and is the
// panel's parent.
plat::GameObject& GunModal(plat::Engine& engine, const std::string& name, const std::string& title, const std::string& cue);

// The gun art shown in the shop, e.g. GunArt("gun2") is "art/weapon/gun2".
std::string GunArt(const std::string& gunId);
// A short pop each time `element` is shown (markers, entries, views).
void PopWhenShown(plat::GameObject& element, float from);
// A marker in a control's place (in use, max): it pops when shown, and a press on it clicks and
// pops again, so that a press there is answered although there is nothing to do.
void MarkerInAControlsPlace(plat::GameObject& marker);

}  // namespace scenes::shop::guns
