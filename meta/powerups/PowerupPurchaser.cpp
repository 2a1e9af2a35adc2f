/*
 * Sells power-ups for coins, at a price that grows with the stock held. OnStart must come first,
 * as it fetches the save record, the base prices and the wallet that the other methods work with.
 * The cards share their index with the power-up table's rows, not with their place in the shop.
 * The saved stock is the source: a purchase raises it, writes the save and then works out the
 * amounts and prices again.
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

namespace {

// The table's rows in the order of the shop's cards, from the left.
std::array<std::size_t, PowerupTable::kCount> ShopOrder() {
  std::array<std::size_t, PowerupTable::kCount> rows{};
  // Shop positions count from 1, so index 0 asks for position 1, the leftmost card, and receives
  // its table row.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = PowerupTable::AtShopPosition(static_cast<int>(i) + 1);
  return rows;
}

}  // namespace

void PowerupPurchaser::OnStart() {
  powerupMaxAmount = kMaxAmount;
  savedata = GlobalManager::Instance->DATA->SaveData();
  // Needed before UpdatePrice below, which multiplies this base price.
  for (std::size_t row = 0; row < cards.size(); ++row) cards[row].initPrice = PowerupTable::All()[row].basePrice;
  coinduckmgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  UpdatePowerupAmount();
  UpdatePrice();
}

void PowerupPurchaser::OnUpdate() {
  coinAmount = SpendableCoins();
  for (std::size_t row : ShopOrder()) {
    // Repeated each frame, so a card filled by a purchase turns full at the next update, which
    // also clears the price UpdatePrice has just written.
    if (cards[row].amount >= powerupMaxAmount) ShowFull(cards[row]);
  }
}

int PowerupPurchaser::SpendableCoins() const {
  return coinduckmgr != nullptr ? coinduckmgr->SpendableCoins() : savedata->CoinAmount;
}

void PowerupPurchaser::ShowFull(Card& card) {
  if (plat::Button* control = card.control.Get()) {
    if (auto* face = control->gameObject().GetComponent<plat::Image>(); face != nullptr && !maxSprite.empty()) {
      face->picture = maxSprite;
    }
    control->SetEnabled(false);
  }
  if (card.priceText != nullptr) card.priceText->text.clear();
  if (card.fullText != nullptr) card.fullText->gameObject().SetActive(true);
}

void PowerupPurchaser::BuyPowerUp(std::string_view powerup) {
  const PowerupInfo* row = PowerupTable::FindInShop(powerup);
  if (row == nullptr) return;
  Card& card = cards[PowerupTable::IndexOf(row->id)];
  if (card.amount >= powerupMaxAmount) return;
  // Asked afresh, since the figure from the last update may be out of date by the time of the
  // press.
  coinAmount = SpendableCoins();
  // Exactly enough coins will do: 300 coins buy at a price of 300.
  if (coinAmount < card.price) {
    if (ranOutPanel != nullptr) ranOutPanel->SetActive(true);
    return;
  }
  if (coinduckmgr != nullptr) coinduckmgr->ReduceCoin(card.price);
  savedata->*row->stock += 1;
  // Saved after the stock has gone up, so the file holds the new power-up.
  SaveGameData();
  UpdatePowerupAmount();
  UpdatePrice();
  if (audioSource != nullptr && !purchaseSfx.empty()) audioSource->PlayOneShot(purchaseSfx);
  // Locks the control for a moment, so a hurried second press does not buy twice.
  if (card.control != nullptr) StartRoutine("disableBuyButton", disableBuyButton(card.control));
}

void PowerupPurchaser::UpdatePowerupAmount() {
  for (std::size_t row = 0; row < cards.size(); ++row) {
    Card& card = cards[row];
    card.amount = savedata->*PowerupTable::All()[row].stock;
    if (card.amountText != nullptr) card.amountText->text = std::to_string(card.amount);
  }
}

// A stock the save cannot hold (below 0 or above the most) is priced as its nearest real one, so a
// price never turns negative or runs over.
void PowerupPurchaser::UpdatePrice() {
  for (std::size_t row = 0; row < cards.size(); ++row) {
    Card& card = cards[row];
    const int held = std::clamp(savedata->*PowerupTable::All()[row].stock, 0, kMaxAmount);
    // With a base price of 100, holding none costs 100 and holding two costs 300; a stock of -3
    // counts as 0 and costs 100.
    card.price = card.initPrice * (held + 1);
    if (card.priceText != nullptr) card.priceText->text = std::to_string(card.price);
  }
}

void PowerupPurchaser::SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

plat::Routine PowerupPurchaser::disableBuyButton(plat::Ref<plat::Button> control) {
  control->SetPressable(false);
  // Real seconds, so the lock ends on time even if game time is slowed or stopped.
  co_await plat::WaitRealSeconds(kLockSeconds);
  if (control) control->SetPressable(true);  // the control may have gone while it waited
}

}  // namespace game
