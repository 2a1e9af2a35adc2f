/*
 * Polls the saved stock every frame and sets the button beside it to match.
 */
#include "run/feel/PowerupStockLook.h"

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PowerupTable.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"

namespace game {

void PowerupStockLook::OnUpdate() {
  if (auto* button = gameObject().GetComponent<plat::Button>()) button->SetPressable(Stock() > 0);
}

int PowerupStockLook::Stock() const {
  if (!GlobalManager::Instance || !GlobalManager::Instance->DATA) return 0;
  const SaveData* save = GlobalManager::Instance->DATA->SaveData();
  if (save == nullptr) return 0;
  const PowerupInfo* row = PowerupTable::Find(powerup_);
  // The table row holds a pointer to the save's stock member; an unknown id counts as no stock.
  return row != nullptr ? save->*row->stock : 0;
}

}  // namespace game
