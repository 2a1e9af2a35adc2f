#include "scenes/shop/ShopContent.h"

namespace scenes::shop {

void BuildPowerUpPanel(plat::Engine& /*engine*/, plat::GameObject& /*content*/) {}

}  // namespace scenes::shop
