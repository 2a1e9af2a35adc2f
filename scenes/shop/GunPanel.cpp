#include "scenes/shop/ShopContent.h"

namespace scenes::shop {

void BuildGunPanel(plat::Engine& /*engine*/, plat::GameObject& /*content*/) {}

}  // namespace scenes::shop
