#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace game {

// A power-up control with none left in stock cannot do anything when pressed, so it shows as not
// pressable (grey) until the stock is back above zero. It sits on the control's own object.
class PowerupStockLook : public plat::Component {
 public:
  // `powerup` is a run id of the power-up table, as the control's press names it.
  explicit PowerupStockLook(std::string powerup) : powerup_(std::move(powerup)) {}

  void OnUpdate() override;

 private:
  int Stock() const;

  std::string powerup_;
};

}  // namespace game
