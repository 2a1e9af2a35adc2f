#pragma once

#include "scenes/kit/Widgets.h"

namespace plat {
class Engine;
}

namespace game {
class ItemsPanelHandler;
}

namespace scenes::shop {

// The shop's three panels (guns, the egg, power-ups) over the shared overlay, filled by their
// builders and hidden, each with its back control at `shopBack` (where the shop's own back control
// is); and the three big controls along the top of the shop that open them.
game::ItemsPanelHandler& AddShopPanels(plat::Engine& engine, const kit::Place& shopBack);

}  // namespace scenes::shop
