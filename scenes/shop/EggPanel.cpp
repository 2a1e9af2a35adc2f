#include "scenes/shop/ShopContent.h"

namespace scenes::shop {

void BuildEggPanel(plat::Engine& /*engine*/, plat::GameObject& /*content*/) {}

}  // namespace scenes::shop
