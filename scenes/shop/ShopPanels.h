#pragma once

namespace plat {
class Engine;
}

namespace game {
class ItemsPanelHandler;
}

namespace scenes::shop {

// The shop's three panels (guns, the egg, power-ups) over the shared overlay, each with its back
// control, filled by their builders and hidden; and the three big controls along the top of the
// shop that open them.
game::ItemsPanelHandler& AddShopPanels(plat::Engine& engine);

}  // namespace scenes::shop
