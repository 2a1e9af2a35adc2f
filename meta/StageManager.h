#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/StageTable.h"
#include "core/save/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

class CoinDuckManager;

// The map's stages: each unlocked stage shows its badge, its unlocked view and how far the
// player has got, as a percentage of the stage's complete distance; each locked stage can be
// bought with coins or ducks. A purchase checks the wallet's spendable balance (the balance after
// every change so far), opens the not-enough panel when it falls short, and otherwise spends the
// price and unlocks the stage. A stage already unlocked is not sold again: presses on both of its
// prices, or twice on one, within one frame (before its locked view gives way) pay once.
class StageManager : public plat::Component {
 public:
  // The scene parts of one stage, set in the scene (the first stage has no locked and unlocked views).
  struct StageParts {
    plat::Ref<plat::Label> percentText;
    plat::ObjectRef badge;
    plat::ObjectRef unlockedView;
    plat::ObjectRef lockedView;  // shown at first
  };
  std::array<StageParts, StageTable::kCount> parts{};  // in map order
  std::array<int, StageTable::kCount> coinPrices = StageColumn(&StageInfo::coinPrice);
  std::array<int, StageTable::kCount> duckPrices = StageColumn(&StageInfo::duckPrice);
  std::array<int, StageTable::kCount> completeDistances = StageColumn(&StageInfo::completeDistance);
  std::array<int, StageTable::kCount> distanceAmounts{};  // best distances, copied from the save before the first frame

  // The game's names for the five stages' parts above, which the map's tests bind (docs/names.md).
  static_assert(StageTable::kCount >= 5, "the names below stand for the first five stages");
  plat::Ref<plat::Label>& complAmount1 = parts[0].percentText;
  plat::Ref<plat::Label>& complAmount2 = parts[1].percentText;
  plat::Ref<plat::Label>& complAmount3 = parts[2].percentText;
  plat::Ref<plat::Label>& complAmount4 = parts[3].percentText;
  plat::Ref<plat::Label>& complAmount5 = parts[4].percentText;
  plat::ObjectRef& completion1 = parts[0].badge;
  plat::ObjectRef& completion2 = parts[1].badge;
  plat::ObjectRef& completion3 = parts[2].badge;
  plat::ObjectRef& completion4 = parts[3].badge;
  plat::ObjectRef& completion5 = parts[4].badge;
  plat::ObjectRef& arthurLakeUnlocked = parts[1].unlockedView;
  plat::ObjectRef& arthurLakeLocked = parts[1].lockedView;
  plat::ObjectRef& sphinxOaseUnlocked = parts[2].unlockedView;
  plat::ObjectRef& sphinxOaseLocked = parts[2].lockedView;
  plat::ObjectRef& sonOfKrakatoaUnlocked = parts[3].unlockedView;
  plat::ObjectRef& sonOfKrakatoaLocked = parts[3].lockedView;
  plat::ObjectRef& frozenIceCubeUnlocked = parts[4].unlockedView;
  plat::ObjectRef& frozenIceCubeLocked = parts[4].lockedView;

  plat::Ref<CoinDuckManager> coinduckmgr;  // found before the first frame ("CoinDuckManager")
  ::SaveData* saveData = nullptr;          // taken before the first frame
  int CoinAmount = 0;                      // the saved balances, refreshed every frame
  int DuckAmount = 0;
  plat::ObjectRef ranOutPanel;      // set in the scene: not enough coins
  plat::ObjectRef ranOutPanelDuck;  // set in the scene: not enough ducks
  plat::Ref<plat::SoundSource> audioSource;     // set in the scene: plays `purchaseSfx` on an unlock
  std::string purchaseSfx;

  void OnStart() override;
  void OnUpdate() override;

  void PurchaseStageCoin(std::string_view stage);
  void PurchaseStageDuck(std::string_view stage);
  void SaveGameData();

  // The prices of a stage that can be bought; 0 for anything else.
  int CoinPrice(std::string_view stage) const;
  int DuckPrice(std::string_view stage) const;

  // The percentage text for a best distance: whole percents below the complete distance, "100%" from it.
  static std::string CompletionText(int bestDistance, int completeDistance);

 private:
  static constexpr std::array<int, StageTable::kCount> StageColumn(int StageInfo::*column) {
    std::array<int, StageTable::kCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = StageTable::All()[i].*column;
    return values;
  }

  void ShowStage(std::size_t index);
  // Spends `price` through the wallet and unlocks the stage, or opens the not-enough panel.
  void Purchase(const StageInfo& stage, int price, bool ducks);
};

}  // namespace game
