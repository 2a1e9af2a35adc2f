#include "scenes/shop/ShopContent.h"

namespace scenes::shop {

void BuildFishTab(plat::Engine& /*engine*/, plat::GameObject& /*content*/) {}

}  // namespace scenes::shop
