/*
 * Ties the three shop panels to the shared open, close and deactivate operations through one
 * table, and readies the wheel each time the egg panel opens.
 */
#include "meta/panels/ItemsPanelHandler.h"

#include "meta/fish/FishPurchaser.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLookup.h"

namespace game {

// Only the egg row fills the fourth field, so its step runs once the overlay, panel and back
// control have been shown.
const std::array<PanelRow<ItemsPanelHandler>, 3> ItemsPanelHandler::kPanels{{
    {"Gun", &ItemsPanelHandler::PanelGun, &ItemsPanelHandler::GunBackBtn},
    {"Egg", &ItemsPanelHandler::PanelEgg, &ItemsPanelHandler::EggBackBtn, &ItemsPanelHandler::ReadyTheWheel},
    {"PowerUp", &ItemsPanelHandler::PanelPowerUp, &ItemsPanelHandler::PowerUpBackBtn},
}};

ItemsPanelHandler::ItemsPanelHandler() { PanelRows<ItemsPanelHandler>::Bind(*this, kPanels); }

void ItemsPanelHandler::ReadyTheWheel() {
  if (auto* purchaser = plat::FindComponentWithTag<FishPurchaser>(engine(), "BonusBoard", true)) purchaser->ReadyForSpin();
}

}  // namespace game
