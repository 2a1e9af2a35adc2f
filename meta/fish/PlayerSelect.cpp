/*
 * Picks one fish body by the passed choice as the object is created and destroys the rest.
 */
#include "meta/fish/PlayerSelect.h"

#include "core/PassData.h"
#include "core/FishTable.h"
#include "platform/engine/Engine.h"

namespace game {

void PlayerSelect::OnCreate() {
  // Without PassData, idx keeps the value it already has, 0 by default.
  if (PassData::Instance != nullptr) idx = FishTable::BodyIndexOf(PassData::Instance->fishSelected);
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (players[i] == nullptr) continue;
    if (static_cast<int>(i) == idx) {
      players[i]->SetActive(true);
    } else {
      engine().Destroy(*players[i]);
    }
  }
}

}  // namespace game
