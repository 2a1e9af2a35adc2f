/*
 * Sells three kinds of power-up for coins, at a price that rises with the number already held. A
 * table of member pointers lets the same code serve each kind. The save record is the source:
 * amounts and prices are copied from it at the start and after each purchase, and the labels are
 * written from those copies. OnUpdate refreshes the coin count and marks the kinds that have
 * reached the limit, while BuyPowerUp does the checks, payment, saving and refresh in that order.
 */
#include "meta/powerups/PowerupPurchaser.h"

#include <algorithm>

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"

namespace game {

// The first field is the name BuyPowerUp looks up, so it must match the text the caller passes.
// The rest follow the order of Row: saved amount, held copy, base price, current price, the two
// labels and the button.
const std::array<PowerupPurchaser::Row, 3> PowerupPurchaser::kRows{{
    {"heart", &SaveData::powerupHealthAmount, &PowerupPurchaser::heartAmount, &PowerupPurchaser::heartInitPrice,
     &PowerupPurchaser::heartPrice, &PowerupPurchaser::heartAmountText, &PowerupPurchaser::heartPriceText,
     &PowerupPurchaser::healthPurchaseBtn},
    {"timewarp", &SaveData::powerupTimewarpAmount, &PowerupPurchaser::timewarpAmount,
     &PowerupPurchaser::timeWarpInitPrice, &PowerupPurchaser::timewarpPrice, &PowerupPurchaser::timeWarpAmountText,
     &PowerupPurchaser::timeWarpPriceText, &PowerupPurchaser::timewarpPurchaseBtn},
    {"shield", &SaveData::powerupShieldAmount, &PowerupPurchaser::shieldAmount,
     &PowerupPurchaser::shieldProInitPrice, &PowerupPurchaser::shieldPrice, &PowerupPurchaser::shieldAmountText,
     &PowerupPurchaser::shieldPriceText, &PowerupPurchaser::shieldPurchaseBtn},
}};

void PowerupPurchaser::OnStart() {
  powerupMaxAmount = kMaxAmount;
  savedata = GlobalManager::Instance->DATA->SaveData();
  shieldProInitPrice = 35;
  heartInitPrice = 30;
  timeWarpInitPrice = 25;
  coinduckmgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  // Both updates need the record fetched above, and UpdatePrice also needs the three base prices,
  // so they come last.
  UpdatePowerupAmount();
  UpdatePrice();
}

void PowerupPurchaser::OnUpdate() {
  coinAmount = SpendableCoins();
  for (const Row& row : kRows) {
    // Repeated every frame because a purchase that reaches the limit also makes UpdatePrice write
    // a new price, which ShowFull clears again on the next update.
    if (this->*row.held >= powerupMaxAmount) ShowFull(row);
  }
}

int PowerupPurchaser::SpendableCoins() const {
  // Without a wallet in the scene, the coins in the record stand in for the balance.
  return coinduckmgr != nullptr ? coinduckmgr->SpendableCoins() : savedata->CoinAmount;
}

void PowerupPurchaser::ShowFull(const Row& row) {
  if (plat::Button* control = this->*row.control) {
    if (auto* face = control->gameObject().GetComponent<plat::Image>(); face != nullptr && !maxSprite.empty()) {
      face->picture = maxSprite;
    }
    control->SetEnabled(false);
  }
  if (plat::Label* price = this->*row.priceText) price->text.clear();
}

void PowerupPurchaser::BuyPowerUp(std::string_view powerup) {
  const auto row = std::ranges::find(kRows, powerup, &Row::name);
  // An unknown name ends here; the end check must come first, as the second test reads through the
  // row.
  if (row == kRows.end() || this->*row->held >= powerupMaxAmount) return;
  // Read again at the moment of purchase, since the count from the last OnUpdate may be out of
  // date.
  coinAmount = SpendableCoins();
  if (coinAmount < this->*row->price) {
    if (ranOutPanel != nullptr) ranOutPanel->SetActive(true);
    return;
  }
  // Must come before UpdatePrice, which replaces this price with the dearer one for the next unit.
  if (coinduckmgr != nullptr) coinduckmgr->ReduceCoin(this->*row->price);
  savedata->*row->saved += 1;
  SaveGameData();
  // The held amount is only a copy, so it is refreshed from the record; the limit checks here and
  // in OnUpdate rely on it.
  UpdatePowerupAmount();
  UpdatePrice();
  if (audioSource != nullptr && !purchaseSfx.empty()) audioSource->PlayOneShot(purchaseSfx);
  if (plat::Button* control = this->*row->control) StartRoutine("disableBuyButton", disableBuyButton(control));
}

void PowerupPurchaser::UpdatePowerupAmount() {
  for (const Row& row : kRows) {
    this->*row.held = savedata->*row.saved;
    if (plat::Label* text = this->*row.amountText) text->text = std::to_string(this->*row.held);
  }
}

// A stock the save cannot hold (below 0 or above the most) is priced as its nearest real one, so a
// price never turns negative or runs over.
void PowerupPurchaser::UpdatePrice() {
  for (const Row& row : kRows) {
    const int held = std::clamp(savedata->*row.saved, 0, kMaxAmount);
    // The next unit costs the base price times one more than the stock: for the shield at 35, the
    // first costs 35 and, with three held, the next costs 140. A stock of -2 counts as 0 and gives
    // 35.
    this->*row.price = this->*row.initPrice * (held + 1);
    if (plat::Label* text = this->*row.priceText) text->text = std::to_string(this->*row.price);
  }
}

void PowerupPurchaser::SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

// Locks the button briefly after a purchase so that quick repeated presses do not buy again. The
// wait runs in real time, so it does not depend on the speed of game time, and it uses
// SetPressable where ShowFull uses SetEnabled.
plat::Routine PowerupPurchaser::disableBuyButton(plat::Button* control) {
  control->SetPressable(false);
  co_await plat::WaitRealSeconds(kLockSeconds);
  control->SetPressable(true);
}

}  // namespace game
