#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/save/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace plat {
class Button;
class GameObject;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

class CoinDuckManager;

// The shop's power-up tab: hearts, timewarps and shields for the runs, at most nine of each. The
// next one costs its base price times (the number held + 1). A purchase spends the coins through
// the wallet, adds one to the saved stock, writes the file and locks its control for a second of
// real time; coins short of the price open the not-enough panel instead. A power-up at nine shows
// the full picture on its control, no price, and its control stays off for the rest of the visit.
class PowerupPurchaser : public plat::Component {
 public:
  static constexpr int kMaxAmount = 9;
  static constexpr double kLockSeconds = 1.0;

  // Set in the scene.
  plat::Label* heartAmountText = nullptr;
  plat::Label* timeWarpAmountText = nullptr;
  plat::Label* shieldAmountText = nullptr;
  // Copies of the saved amounts.
  int heartAmount = 0;
  int timewarpAmount = 0;
  int shieldAmount = 0;
  // Set in the scene.
  plat::Label* heartPriceText = nullptr;
  plat::Label* timeWarpPriceText = nullptr;
  plat::Label* shieldPriceText = nullptr;
  plat::GameObject* ranOutPanel = nullptr;
  // Base prices and current prices.
  int heartInitPrice = 0;
  int timeWarpInitPrice = 0;
  int shieldProInitPrice = 0;
  int heartPrice = 0;
  int timewarpPrice = 0;
  int shieldPrice = 0;
  ::SaveData* savedata = nullptr;          // taken before the first frame
  CoinDuckManager* coinduckmgr = nullptr;  // found before the first frame ("CoinDuckManager")
  // The coins a purchase may spend: the wallet's balance after every change so far, refreshed each
  // frame and again at each purchase, so two quick purchases never spend more than there is.
  int coinAmount = 0;
  int powerupMaxAmount = 0;
  // Set in the scene: the buy controls, the picture they take when full, and the purchase sound.
  plat::Button* healthPurchaseBtn = nullptr;
  plat::Button* timewarpPurchaseBtn = nullptr;
  plat::Button* shieldPurchaseBtn = nullptr;
  std::string maxSprite;
  plat::SoundSource* audioSource = nullptr;
  std::string purchaseSfx;

  void OnStart() override;
  void OnUpdate() override;

  // "heart", "timewarp" or "shield"; any other name does nothing.
  void BuyPowerUp(std::string_view powerup);

 private:
  struct Row {
    std::string_view name;
    SaveInt32 SaveData::*saved;
    int PowerupPurchaser::*held;
    int PowerupPurchaser::*initPrice;
    int PowerupPurchaser::*price;
    plat::Label* PowerupPurchaser::*amountText;
    plat::Label* PowerupPurchaser::*priceText;
    plat::Button* PowerupPurchaser::*control;
  };
  static const std::array<Row, 3> kRows;

  void UpdatePowerupAmount();
  void UpdatePrice();
  void SaveGameData();
  int SpendableCoins() const;
  void ShowFull(const Row& row);
  plat::Routine disableBuyButton(plat::Button* control);
};

}  // namespace game
