#pragma once

#include "core/CountingDisplay.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Label;
}

namespace game {

class WalletAds;

// The scene's wallet, on the object tagged "CoinDuckManager": shows the coins and ducks and is the
// only way to change them. A change puts the new balance into the save record at once and has the
// record written at the end of the frame; only the shown number counts to it, in half a second of
// game time. Every change moves the balance by its full amount, however many come within one count.
//
// Spending: check SpendableCoins()/SpendableDucks() before ReduceCoin/ReduceDuck. They give the
// balance after every change made so far (the running count's target, which the record holds too),
// where the shown amount still lags behind, so no two quick purchases can together spend more than
// there is.
class CoinDuckManager : public plat::Component {
 public:
  static constexpr double kCountDuration = 0.5;

  plat::Ref<plat::Label> CoinText;  // set in the scene
  plat::Ref<plat::Label> DuckText;  // set in the scene
  int CoinAmount = 0;               // shown; the balance whenever no coin count runs
  int DuckAmount = 0;
  int coinTargetLerp = 0;           // the balance the running coin count heads for
  int duckTargetLerp = 0;
  double CountDuration = kCountDuration;
  int DuckCollected = 0;            // this scene's run tallies
  int CoinCollected = 0;
  WalletAds* adsManager = nullptr;  // found at start on the object tagged "AdsManager"

  CoinDuckManager();
  void OnStart() override;

  void AddCoin(int amount);
  void ReduceCoin(int amount);
  void AddDuck(int amount);
  void ReduceDuck(int amount);
  int GetCoinAmount() const { return CoinAmount; }
  int GetDuckAmount() const { return DuckAmount; }
  int SpendableCoins() const;
  int SpendableDucks() const;

  // Counts the shown coins and ducks to the balance the record holds, which changed without the
  // wallet (a save brought back replaced the record).
  void CountToSavedAmounts();
  void CoinCountTo(int target);
  void DuckCountTo(int target);
  void FindBlackPanel();
  void ForceDestroyBanner() {}  // no banner is ever shown

 private:
  void FindAdsManager();
  void ShowSavedAmounts();

  CountingDisplay coinCount_{*this, "CoinCountTo"};
  CountingDisplay duckCount_{*this, "DuckCountTo"};
};

}  // namespace game
