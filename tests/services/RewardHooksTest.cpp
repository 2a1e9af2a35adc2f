/*
 * Checks the reward video hooks in a game that has no video to show. The first test calls the
 * ManagerIklan handlers directly and reads the log they write. The second builds the ads manager,
 * the wallet and the free coin control as tagged scene objects, asks for each reward and verifies
 * that the request is noted, the button goes off and neither the wallet nor the record changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "platform/present/ui/Button.h"
#include "services/ManagerIklan.h"
#include "services/RanOutOfCoinAds.h"

namespace {

using game::ManagerIklan;

TEST(ManagerIklanTest, EachProviderHandlerWritesItsOwnLine) {
  using Handler = void (ManagerIklan::*)(const void*, const ManagerIklan::AdEventArgs&);
  // Member function pointers let one loop call every handler with the shared signature; the
  // rewarded handler takes only one argument and is checked after the loop.
  const std::pair<Handler, const char*> handlers[] = {
      {&ManagerIklan::HandleAdLoaded, "HandleAdLoaded event received"},
      {&ManagerIklan::HandleAdOpened, "HandleAdOpened event received"},
      {&ManagerIklan::HandleAdClosed, "HandleAdClosed event received"},
      {&ManagerIklan::HandleAdLeftApplication, "HandleAdLeftApplication event received"},
      {&ManagerIklan::HandleInterstitialLoaded, "HandleInterstitialLoaded event received"},
      {&ManagerIklan::HandleInterstitialOpened, "HandleInterstitialOpened event received"},
      {&ManagerIklan::HandleInterstitialClosed, "HandleInterstitialClosed event received"},
      {&ManagerIklan::HandleInterstitialLeftApplication, "HandleInterstitialLeftApplication event received"},
      {&ManagerIklan::HandleRewardBasedVideoLoaded, "HandleRewardBasedVideoLoaded event received"},
      {&ManagerIklan::HandleRewardBasedVideoOpened, "HandleRewardBasedVideoOpened event received"},
      {&ManagerIklan::HandleRewardBasedVideoStarted, "HandleRewardBasedVideoStarted event received"},
      {&ManagerIklan::HandleRewardBasedVideoClosed, "HandleRewardBasedVideoClosed event received"},
      {&ManagerIklan::HandleRewardBasedVideoLeftApplication,
       "HandleRewardBasedVideoLeftApplication event received"},
  };
  ManagerIklan hooks;
  for (const auto& [handler, line] : handlers) {
    // A new capture per round holds just this handler's output, so an extra or a missing line
    // fails the comparison.
    testing_support::LogCapture log;
    (hooks.*handler)(nullptr, {});
    EXPECT_EQ(log.Lines(), std::vector<std::string>{line});
  }
  testing_support::LogCapture log;
  // No reward has been asked for on this object, and the handler is expected to write nothing.
  hooks.HandleRewardBasedVideoRewarded(nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

class RanOutOfCoinAdsTest : public game_test::ManagersFixture {
 protected:
  // The tags are set and the button is wired to the control before the frame runs, so everything
  // is in place when the components start. The control finds the ads manager by itself, which the
  // test below checks.
  RanOutOfCoinAdsTest() {
    plat::GameObject& hooks = engine().CreateObject("AdsManager");
    hooks.SetTag("AdsManager");
    ads_ = &hooks.AddComponent<ManagerIklan>();
    plat::GameObject& walletObject = engine().CreateObject("CoinDuckManager");
    walletObject.SetTag("CoinDuckManager");
    wallet_ = &walletObject.AddComponent<game::CoinDuckManager>();
    plat::GameObject& control = engine().CreateObject("freeCoin");
    button_ = &control.AddComponent<plat::Button>();
    freeCoin_ = &control.AddComponent<game::RanOutOfCoinAds>();
    freeCoin_->freeCoinAds = button_;
    scene_.Frames(1);
  }

  // Plain pointers to components that the engine owns; they are valid while the fixture's scene
  // lives.
  ManagerIklan* ads_ = nullptr;
  game::CoinDuckManager* wallet_ = nullptr;
  plat::Button* button_ = nullptr;
  game::RanOutOfCoinAds* freeCoin_ = nullptr;
};

// No video provider: the answer "no video" comes at once and the control stays off; nothing is paid.
TEST_F(RanOutOfCoinAdsTest, AskingForFreeCoinsOrDucksMarksTheRewardAndGrantsNothing) {
  const std::pair<std::function<void(game::RanOutOfCoinAds&)>, const char*> asks[] = {
      {[](game::RanOutOfCoinAds& a) { a.getFreeCoin(); }, "freecoin"},
      {[](game::RanOutOfCoinAds& a) { a.getFreeDucks(); }, "freeduck"},
  };
  for (const auto& [ask, reward] : asks) {
    SCOPED_TRACE(reward);
    // Switched on before each request, so that being off afterwards is the work of the request and
    // not left over from the round before.
    button_->SetPressable(true);
    ask(*freeCoin_);
    EXPECT_EQ(freeCoin_->adsManager, ads_);
    EXPECT_EQ(ads_->WhichRewardedVideo, reward);
    EXPECT_FALSE(button_->Pressable());
    // Two more seconds show that no late answer switches the button back on.
    scene_.RealSeconds(2.0);
    EXPECT_FALSE(button_->Pressable());
    // 200 coins and 20 ducks are the starting amounts. Both rounds share one wallet, so a payment
    // in the first would also fail the second. The record is checked too, as it is what gets
    // saved.
    EXPECT_EQ(wallet_->SpendableCoins(), 200);
    EXPECT_EQ(wallet_->SpendableDucks(), 20);
    EXPECT_EQ(Record().CoinAmount, 200);
    EXPECT_EQ(Record().DuckAmount, 20);
  }
}

}  // namespace
