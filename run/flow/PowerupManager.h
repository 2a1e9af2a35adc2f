#pragma once

#include <string>
#include <string_view>

#include <array>

#include "core/PowerupTable.h"
#include "core/save/SaveData.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Label;
class SoundSource;
}  // namespace plat

namespace game {

// The power-up controls of a run, one per row of the power-up table ("health", "shield",
// "timewarp"), and their stock. The stock lives in the save record and is shared with the shop: a
// use takes one from it and writes the save file at once, before the power-up acts. The controls
// act in any state of the run, stopped behind a panel included.
class PowerupManager : public plat::Component {
 public:
  static constexpr int kHealthStep = 25;
  static constexpr int kTopUpFrom = 75;  // above this a health power-up fills to 100
  static constexpr float kTimeWarpScale = 2.5f;

  // By power-up table row: copies of the saved stock, and the texts that show them (scene).
  std::array<int, PowerupTable::kCount> amounts{};
  std::array<plat::Ref<plat::Label>, PowerupTable::kCount> amountTexts{};
  // The game's names for the three power-ups' slots of those rows.
  int& heartAmount = amounts[PowerupTable::IndexOf("health")];
  int& shieldAmount = amounts[PowerupTable::IndexOf("shield")];
  int& timewarpAmount = amounts[PowerupTable::IndexOf("timewarp")];
  plat::Ref<plat::Label>& heartAmountTx = amountTexts[PowerupTable::IndexOf("health")];
  plat::Ref<plat::Label>& shieldAmountTx = amountTexts[PowerupTable::IndexOf("shield")];
  plat::Ref<plat::Label>& timewarpAmountTx = amountTexts[PowerupTable::IndexOf("timewarp")];
  SaveData* saveData = nullptr;
  // The cues of a health and a time-warp power-up (the shield's are in its own states). Scene.
  plat::Ref<plat::SoundSource> audioMan;
  std::string healthSFX;
  std::string timewarpSFX;

  void OnStart() override;
  void OnUpdate() override;

  // A run id of the power-up table; any other text does nothing.
  void UsePowerUp(std::string_view powerup);
  void UpdatePowerupStat();
  void SaveGameData();

 private:
  // Takes one from `stock` and counts the use; false (and nothing written) when there is none.
  bool Spend(SaveInt32 SaveData::*stock);
  void Apply(PowerupEffect effect);
  void RefillHealth();
  void RaiseShield();
  void WarpTime();
  void Cue(const std::string& clip) const;
};

}  // namespace game
