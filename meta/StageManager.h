#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/save/SaveData.h"
#include "platform/engine/Component.h"

namespace plat {
class GameObject;
class Label;
class SoundSource;
}  // namespace plat

namespace game {

class CoinDuckManager;

// The map's five stages: each unlocked stage shows its badge, its unlocked view and how far the
// player has got, as a percentage of the stage's complete distance; each locked stage can be
// bought with coins or ducks. A purchase checks the wallet's spendable balance (the balance after
// every change so far), opens the not-enough panel when it falls short, and otherwise spends the
// price and unlocks the stage. It does not look at the unlocked flag: buying an unlocked stage
// charges again.
class StageManager : public plat::Component {
 public:
  // Set in the scene: percentage texts and completion badges of stages 1 to 5.
  plat::Label* complAmount1 = nullptr;
  plat::Label* complAmount2 = nullptr;
  plat::Label* complAmount3 = nullptr;
  plat::Label* complAmount4 = nullptr;
  plat::Label* complAmount5 = nullptr;
  plat::GameObject* completion1 = nullptr;
  plat::GameObject* completion2 = nullptr;
  plat::GameObject* completion3 = nullptr;
  plat::GameObject* completion4 = nullptr;
  plat::GameObject* completion5 = nullptr;
  // Set in the scene: the unlocked and locked views of stages 2 to 5 (the locked ones shown at first).
  plat::GameObject* arthurLakeUnlocked = nullptr;
  plat::GameObject* arthurLakeLocked = nullptr;
  plat::GameObject* sphinxOaseUnlocked = nullptr;
  plat::GameObject* sphinxOaseLocked = nullptr;
  plat::GameObject* sonOfKrakatoaUnlocked = nullptr;
  plat::GameObject* sonOfKrakatoaLocked = nullptr;
  plat::GameObject* frozenIceCubeUnlocked = nullptr;
  plat::GameObject* frozenIceCubeLocked = nullptr;

  int arthurLakePrice = 2500;
  int sphinxOasePrice = 5000;
  int sonOfKrakatoaPrice = 10000;
  int frozenIceCubePrice = 20000;
  int arthurLakePriceDuck = 150;
  int sphinxOasePriceDuck = 250;
  int sonOfKrakatoaPriceDuck = 400;
  int frozenIceCubePriceDuck = 500;

  // Best distances, copied from the save record before the first frame.
  int stage1_portOfSouthampton_distanceAmount = 0;
  int stage2_arthurLake_distanceAmount = 0;
  int stage3_sphinxOase_distanceAmount = 0;
  int stage4_sonOfKrakatoa_distanceAmount = 0;
  int stage5_frozenIceCube_distanceAmount = 0;
  int stage1_portOfSouthampton_completeDistance = 1000;
  int stage2_arthurLake_completeDistance = 2000;
  int stage3_sphinxOase_completeDistance = 3000;
  int stage4_sonOfKrakatoa_completeDistance = 4000;
  int stage5_frozenIceCube_completeDistance = 5000;

  CoinDuckManager* coinduckmgr = nullptr;  // found before the first frame ("CoinDuckManager")
  ::SaveData* saveData = nullptr;          // taken before the first frame
  int CoinAmount = 0;                      // the saved balances, refreshed every frame
  int DuckAmount = 0;
  plat::GameObject* ranOutPanel = nullptr;      // set in the scene: not enough coins
  plat::GameObject* ranOutPanelDuck = nullptr;  // set in the scene: not enough ducks
  plat::SoundSource* audioSource = nullptr;     // set in the scene: plays `purchaseSfx` on an unlock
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
  // Where each stage's scene parts and values live in this component (null where a stage has none).
  struct StageSlots {
    std::string_view id;
    plat::Label* StageManager::*percentText;
    plat::GameObject* StageManager::*badge;
    plat::GameObject* StageManager::*unlockedView;
    plat::GameObject* StageManager::*lockedView;
    int StageManager::*coinPrice;
    int StageManager::*duckPrice;
    int StageManager::*distance;
    int StageManager::*completeDistance;
    SaveBoolean SaveData::*unlocked;
    SaveInt32 SaveData::*savedDistance;
  };
  static const std::array<StageSlots, 5> kSlots;
  static const StageSlots* FindSlots(std::string_view stage);

  void ShowStage(const StageSlots& slots);
  // Spends `price` through the wallet and unlocks the stage, or opens the not-enough panel.
  void Purchase(const StageSlots& slots, int price, bool ducks);
};

}  // namespace game
