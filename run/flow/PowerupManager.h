#pragma once

#include <string>
#include <string_view>

#include "core/save/SaveData.h"
#include "platform/engine/Component.h"

namespace plat {
class Label;
class SoundSource;
}  // namespace plat

namespace game {

// The three power-up controls of a run ("health", "shield", "timewarp") and their stock. The
// stock lives in the save record and is shared with the shop: a use takes one from it and writes
// the save file at once, before the power-up acts. The controls act in any state of the run,
// stopped behind a panel included.
class PowerupManager : public plat::Component {
 public:
  static constexpr int kHealthStep = 25;
  static constexpr int kTopUpFrom = 75;  // above this a health power-up fills to 100
  static constexpr float kTimeWarpScale = 2.5f;

  int heartAmount = 0;
  int shieldAmount = 0;
  int timewarpAmount = 0;
  plat::Label* heartAmountTx = nullptr;     // scene
  plat::Label* shieldAmountTx = nullptr;    // scene
  plat::Label* timewarpAmountTx = nullptr;  // scene
  SaveData* saveData = nullptr;
  // The cues of a health and a time-warp power-up (the shield's are in its own states). Scene.
  plat::SoundSource* audioMan = nullptr;
  std::string healthSFX;
  std::string timewarpSFX;

  void OnStart() override;
  void OnUpdate() override;

  void UsePowerUp(std::string_view powerup);
  void UpdatePowerupStat();
  void SaveGameData();

 private:
  // Takes one from `stock` and counts the use; false (and nothing written) when there is none.
  bool Spend(SaveInt32 SaveData::*stock);
  void RefillHealth();
  void RaiseShield();
  void WarpTime();
  void Cue(const std::string& clip) const;
};

}  // namespace game
