#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/PowerupTable.h"
#include "core/save/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace plat {
class Button;
class GameObject;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

class CoinDuckManager;

// The shop's power-up tab: one card per row of the power-up table (hearts, timewarps and shields
// for the runs), at most nine of each. The next one costs its base price times (the number held +
// 1). A purchase spends the coins through the wallet, adds one to the saved stock, writes the file
// and locks its control for a second of real time; coins short of the price open the not-enough
// panel instead. A power-up at nine shows the full picture on its control, no price, and its
// control stays off for the rest of the visit.
class PowerupPurchaser : public plat::Component {
 public:
  static constexpr int kMaxAmount = PowerupTable::kMaxStock;
  static constexpr double kLockSeconds = 1.0;

  // One power-up's card: its texts and buy control (set in the scene), a copy of the saved amount,
  // its base price and its current price.
  struct Card {
    plat::Ref<plat::Label> amountText;
    int amount = 0;
    plat::Ref<plat::Label> priceText;
    int initPrice = 0;
    int price = 0;
    plat::Ref<plat::Button> control;
    plat::Ref<plat::Label> fullText;  // set in the scene: "FULL" on the control, shown once it is full
  };
  std::array<Card, PowerupTable::kCount> cards{};  // by power-up table row

  // The game's names for the three power-ups' parts of those cards.
  plat::Ref<plat::Label>& heartAmountText = cards[kHeart].amountText;
  plat::Ref<plat::Label>& timeWarpAmountText = cards[kTimewarp].amountText;
  plat::Ref<plat::Label>& shieldAmountText = cards[kShield].amountText;
  int& heartAmount = cards[kHeart].amount;
  int& timewarpAmount = cards[kTimewarp].amount;
  int& shieldAmount = cards[kShield].amount;
  plat::Ref<plat::Label>& heartPriceText = cards[kHeart].priceText;
  plat::Ref<plat::Label>& timeWarpPriceText = cards[kTimewarp].priceText;
  plat::Ref<plat::Label>& shieldPriceText = cards[kShield].priceText;
  plat::ObjectRef ranOutPanel;  // scene
  int& heartInitPrice = cards[kHeart].initPrice;
  int& timeWarpInitPrice = cards[kTimewarp].initPrice;
  int& shieldProInitPrice = cards[kShield].initPrice;
  int& heartPrice = cards[kHeart].price;
  int& timewarpPrice = cards[kTimewarp].price;
  int& shieldPrice = cards[kShield].price;
  ::SaveData* savedata = nullptr;          // taken before the first frame
  plat::Ref<CoinDuckManager> coinduckmgr;  // found before the first frame ("CoinDuckManager")
  // The coins a purchase may spend: the wallet's balance after every change so far, refreshed each
  // frame and again at each purchase, so two quick purchases never spend more than there is.
  int coinAmount = 0;
  int powerupMaxAmount = 0;
  // Set in the scene: the buy controls, the picture they take when full, and the purchase sound.
  plat::Ref<plat::Button>& healthPurchaseBtn = cards[kHeart].control;
  plat::Ref<plat::Button>& timewarpPurchaseBtn = cards[kTimewarp].control;
  plat::Ref<plat::Button>& shieldPurchaseBtn = cards[kShield].control;
  std::string maxSprite;
  plat::Ref<plat::SoundSource> audioSource;
  std::string purchaseSfx;

  void OnStart() override;
  void OnUpdate() override;

  // A shop name of the power-up table ("heart", "timewarp", "shield"); any other name does nothing.
  void BuyPowerUp(std::string_view powerup);

 private:
  static constexpr std::size_t kHeart = PowerupTable::IndexOf("health");
  static constexpr std::size_t kTimewarp = PowerupTable::IndexOf("timewarp");
  static constexpr std::size_t kShield = PowerupTable::IndexOf("shield");

  void UpdatePowerupAmount();
  void UpdatePrice();
  void SaveGameData();
  int SpendableCoins() const;
  void ShowFull(Card& card);
  plat::Routine disableBuyButton(plat::Ref<plat::Button> control);
};

}  // namespace game
