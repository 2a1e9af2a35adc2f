#pragma once

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace scenes::shop {

// The shop scene is a frame with the fish tab in its middle and three panels that open over it:
// guns, the egg (the fish wheel) and power-ups. The frame and the panels' shells (overlay, ribbon,
// back control) are built by the shop scene; each builder below fills the element it is given.

// The fish tab: browse the owned fish, choose one, raise its attack and health.
void BuildFishTab(plat::Engine& engine, plat::GameObject& content);
// The egg panel: the paid wheel that unlocks the next fish.
void BuildEggPanel(plat::Engine& engine, plat::GameObject& content);
// The gun panel: the gun carousel with its upgrades, and the chooser for the two gun slots.
void BuildGunPanel(plat::Engine& engine, plat::GameObject& content);
// The power-up panel: heart, timewarp and shield, up to nine of each.
void BuildPowerUpPanel(plat::Engine& engine, plat::GameObject& content);

}  // namespace scenes::shop
