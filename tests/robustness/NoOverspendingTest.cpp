// Rapid purchases through the controls a player presses: the same control tapped in frame after
// frame, and several times within one frame (a stalled frame that gathers a quick double tap),
// while the wallet's count of the first purchase still runs (the save record lags behind the
// balance for half a second). Whatever the order, no balance (shown, about to be, or saved) ever
// goes below zero.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/StageTable.h"
#include "platform/engine/Engine.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "run/player/HealthbarScript.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

constexpr int kTapsPerFrame = 3;
constexpr int kTappingFrames = 40;  // longer than a wallet count

class NoOverspending : public testing::Test {
 protected:
  void Start(const std::string& scene, int coins, int ducks) {
    scenes::RegisterScenes(engine());
    scenes::PrepareSceneStart(engine(), scene);
    scene_.Frames(1);
    Record().CoinAmount = coins;
    Record().DuckAmount = ducks;
    Record().isFirstTimeOpen = false;
    engine().LoadScene(scene);
    scene_.Frames(1);
  }

  // Presses and releases a shown control `times` times in this frame.
  void Tap(const plat::GameObject& control, int times) {
    const auto rect = plat::ControlOnScreen(engine(), control);
    if (!rect) return;
    for (int i = 0; i < times; ++i) {
      engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
      engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    }
  }

  // One frame, then every balance is checked.
  void Frame() {
    scene_.Frames(1);
    const game::CoinDuckManager& wallet = Wallet();
    ASSERT_GE(wallet.SpendableCoins(), 0);
    ASSERT_GE(wallet.SpendableDucks(), 0);
    ASSERT_GE(wallet.CoinAmount, 0);
    ASSERT_GE(wallet.DuckAmount, 0);
    ASSERT_GE(Record().CoinAmount, 0);
    ASSERT_GE(Record().DuckAmount, 0);
  }

  // Lets the wallet's counts end.
  void Settle() {
    for (int i = 0; i < 60; ++i) Frame();
  }

  plat::Engine& engine() { return scene_.engine(); }
  SaveData& Record() { return *game::GlobalManager::Instance->DATA->SaveData(); }
  game::CoinDuckManager& Wallet() {
    return *engine().FindWithTag("CoinDuckManager")->GetComponent<game::CoinDuckManager>();
  }

  testing_support::LogCapture log_;
  testing_support::SceneHarness scene_;
};

struct MapCase {
  const char* name;
  const char* control;  // "buyWithCoins" or "buyWithDucks"
  int coins;
  int ducks;
  int spendable;  // the balance of the currency tapped
  std::vector<int> prices;  // of the four stages to unlock, in map order
  int tapsPerFrame;
};

void PrintTo(const MapCase& test, std::ostream* out) { *out << test.name; }

class NoOverspendingOnTheMap : public NoOverspending, public testing::WithParamInterface<MapCase> {};

// Every locked stage's buy control tapped over and over; the not-enough panel that a refused
// purchase opens is closed again at once, so that the taps go on. A stage shows its unlocked view
// from the frame after its purchase, and a purchase does not look at the unlocked flag, so taps
// within that one frame buy it again; one tap a frame pays each stage once.
TEST_P(NoOverspendingOnTheMap, UnlocksOnlyWhatTheBalanceCovers) {
  const MapCase& test = GetParam();
  Start("5Map", test.coins, test.ducks);
  const std::vector<const char*> stages{"arthurLake", "sphinxOase", "sonOfKrakatoa", "frozenIceCube"};
  for (int frame = 0; frame < kTappingFrames; ++frame) {
    for (const char* stage : stages) {
      const plat::GameObject* locked = engine().FindByName(std::string(stage) + "Locked");
      if (locked && locked->ActiveInHierarchy()) Tap(*locked->FindChild(test.control), test.tapsPerFrame);
    }
    for (const char* close : {"ranOutPanelClose", "ranOutPanelDuckClose"}) {
      if (const plat::GameObject* control = engine().FindByName(close)) Tap(*control, 1);
    }
    Frame();
  }
  Settle();
  int spent = 0;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    if (Record().*game::StageTable::Find(stages[i])->unlocked) spent += test.prices[i];
  }
  EXPECT_GT(spent, 0) << "nothing was bought";
  const bool ducks = std::string(test.control) == "buyWithDucks";
  const int left = ducks ? Record().DuckAmount : Record().CoinAmount;
  EXPECT_GE(left, 0);
  if (test.tapsPerFrame == 1) {
    EXPECT_EQ(left, test.spendable - spent);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BuyControls, NoOverspendingOnTheMap,
    testing::Values(MapCase{"CoinsForOneStage", "buyWithCoins", 3000, 0, 3000, {2500, 5000, 10000, 20000}, 1},
                    MapCase{"CoinsForTwoStages", "buyWithCoins", 7600, 0, 7600, {2500, 5000, 10000, 20000}, 1},
                    MapCase{"DucksForOneStage", "buyWithDucks", 0, 300, 300, {150, 250, 400, 500}, 1},
                    MapCase{"DucksForAll", "buyWithDucks", 0, 1300, 1300, {150, 250, 400, 500}, 1},
                    MapCase{"CoinsTappedThriceAFrame", "buyWithCoins", 7600, 0, 7600, {2500, 5000, 10000, 20000}, 3},
                    MapCase{"DucksTappedThriceAFrame", "buyWithDucks", 0, 1300, 1300, {150, 250, 400, 500}, 3}),
    [](const testing::TestParamInfo<MapCase>& test) { return std::string(test.param.name); });

// Runs out of health again and again in a stage, each time on the buy panel, and taps its revive
// control in bursts: each revive is paid once, and only while 500 coins are there.
TEST_F(NoOverspending, RevivesOnlyWhileTheCoinsLast) {
  Start("6Gameplay_1PortOfSouthampton", 1400, 0);
  auto& health = *engine().FindWithTag("Healthbar")->GetComponent<game::HealthbarScript>();
  int revives = 0;
  for (int ranOut = 0; ranOut < 4; ++ranOut) {
    scene_.RealSeconds(3.0);  // the health bar re-arms after a revive
    health.RandomizeHealth = 2;
    health.HealthbarAmount = 0;
    Frame();
    const plat::GameObject* panel = engine().FindWithTag("RanOutPanelBuy");
    ASSERT_TRUE(panel && panel->ActiveInHierarchy()) << "ran-out " << ranOut;
    const int before = Wallet().SpendableCoins();
    for (int frame = 0; frame < kTappingFrames; ++frame) {
      if (const plat::GameObject* buy = engine().FindByName("reviveBuyBtn")) Tap(*buy, kTapsPerFrame);
      if (const plat::GameObject* ok = engine().FindByName("notEnoughOkBtn")) Tap(*ok, 1);
      Frame();
    }
    const int paid = before - Wallet().SpendableCoins();
    EXPECT_TRUE(paid == 0 || paid == 500) << "ran-out " << ranOut << " paid " << paid;
    revives += paid == 500 ? 1 : 0;
    if (paid == 0) break;  // no revive: the run ends here
  }
  Settle();
  EXPECT_EQ(revives, 2);
  EXPECT_GE(Record().CoinAmount, 0);
}

}  // namespace
