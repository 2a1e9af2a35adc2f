#pragma once

#include <string>

#include "core/save/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Button;
class GameObject;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

class DailyBonusController;

// The wheel's price and its spin control. The price rises by 1000 coins with each fish owned; a
// paid spin wins the next fish at once and turns the wheel of the object tagged "BonusBoard" to
// show it. One paid spin a shop visit: the control stays disabled, the panel reopened included,
// until the shop is loaded again with the next price. With every fish owned the wheel gives way to
// a notice.
class FishPurchaser : public plat::Component {
 public:
  static constexpr int kPricePerOwnedFish = 1000;

  int fishPrice = 0;
  SaveData* saveData = nullptr;              // taken at start
  plat::Ref<plat::Button> spinButton;        // set in the scene
  plat::Ref<plat::Label> fishPriceTx;        // set in the scene
  plat::ObjectRef ranOutCoinPanel;
  plat::ObjectRef SpinPanel;
  plat::ObjectRef unlockedAll;
  plat::Ref<plat::SoundSource> audioSource;  // set in the scene: plays purchaseSfx when a spin is paid
  std::string purchaseSfx;

  FishPurchaser();
  void OnStart() override;

  void SpinTheFish();
  // Back to the wheel (bound to the opening of the egg panel); its control pressable only while
  // no spin has been paid in this shop visit.
  void ReadyForSpin();
  void CheckFishUnlocked();
  // The spin price when fish 1 to `owned` are owned (1 to 6); 0 otherwise.
  static int SpinPrice(int owned);

 private:
  DailyBonusController* Wheel() const;

  bool spinPaid_ = false;  // in this shop visit
};

}  // namespace game
