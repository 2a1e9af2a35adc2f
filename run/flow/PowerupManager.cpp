/*
 * Turns a tap on a power-up control into a spent unit of stock and an effect on the run.
 * UsePowerUp looks the id up in the table, Spend takes the unit and saves, and only then does
 * Apply pick the effect. Separately, each update copies the saved stock into the amounts and their
 * texts, so the record in saveData stays the single source and OnStart must fetch it first.
 */
#include "run/flow/PowerupManager.h"

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/SaturatingAdd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/physics/Collider2D.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Label.h"
#include "run/player/HealthbarScript.h"

namespace game {
namespace {

void Show(const plat::Ref<plat::Label>& text, int amount) {
  if (text != nullptr) text->text = std::to_string(amount);
}

}  // namespace

void PowerupManager::OnStart() {
  saveData = GlobalManager::Instance->DATA->SaveData();
  UpdatePowerupStat();
}

// Read again each frame because the stock can change elsewhere; a value written straight into
// amounts is overwritten here.
void PowerupManager::OnUpdate() { UpdatePowerupStat(); }

void PowerupManager::UpdatePowerupStat() {
  for (std::size_t row = 0; row < PowerupTable::kCount; ++row) {
    amounts[row] = saveData->*PowerupTable::All()[row].stock;
    Show(amountTexts[row], amounts[row]);
  }
}

void PowerupManager::SaveGameData() { GlobalManager::Instance->DATA->SaveGameData(false); }

void PowerupManager::UsePowerUp(std::string_view powerup) {
  const PowerupInfo* row = PowerupTable::Find(powerup);
  // The short circuit matters: with no stock left, Spend returns false and no effect runs.
  if (row != nullptr && Spend(row->stock)) Apply(row->effect);
}

void PowerupManager::Apply(PowerupEffect effect) {
  switch (effect) {
    case PowerupEffect::Heal: RefillHealth(); break;
    case PowerupEffect::Shield: RaiseShield(); break;
    case PowerupEffect::TimeWarp: WarpTime(); break;
  }
}

bool PowerupManager::Spend(SaveInt32 SaveData::*stock) {
  // Checked before the subtraction, so a use never takes the stock below zero: 1 becomes 0, and
  // the next call stops here.
  if (saveData->*stock <= 0) return false;
  saveData->*stock -= 1;
  saveData->powerupUsed = SaturatingAdd(saveData->powerupUsed, 1);
  // Saved after both changes, so the file gets the lower stock and the use count together.
  SaveGameData();
  return true;
}

// At 100 the bar refuses both, so the power-up is spent for nothing.
void PowerupManager::RefillHealth() {
  auto* health = plat::FindComponentWithTag<HealthbarScript>(engine(), "Healthbar");
  if (health == nullptr) return;
  // At 75 the step of 25 lands exactly on 100; from 76 it would overshoot, so the bar is filled
  // instead.
  if (health->HealthbarAmount <= kTopUpFrom) {
    health->AddHealth(kHealthStep);
  } else {
    health->MaxHealth();
  }
  Cue(healthSFX);
}

// Only the shield's "playerShieldDeactivated" state takes it down again.
void PowerupManager::RaiseShield() {
  plat::GameObject* shield = engine().FindWithTag("playerShield");
  if (shield == nullptr) return;
  if (auto* sprite = shield->GetComponent<plat::SpriteRenderer>()) sprite->visible = true;
  if (auto* trigger = shield->GetComponent<plat::Collider2D>()) trigger->SetEnabled(true);
  if (auto* animator = shield->GetComponent<plat::Animator>()) animator->Play("playerShieldActivated");
}

// Straight to 2.5: the keeper lets it fall back while the game runs; a stopped game keeps it.
void PowerupManager::WarpTime() {
  engine().SetTimeScale(kTimeWarpScale);
  Cue(timewarpSFX);
}

void PowerupManager::Cue(const std::string& clip) const {
  if (audioMan != nullptr && !clip.empty()) audioMan->PlayOneShot(clip);
}

}  // namespace game
