/*
 * Reads the choice afresh on each update rather than being told of changes, so a choice made
 * anywhere shows up by itself.
 */
#include "meta/StageChoiceMarker.h"

#include "core/PassData.h"
#include "core/StageTable.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"

namespace game {

void StageChoiceMarker::OnUpdate() {
  const std::string chosen = PassData::Instance != nullptr ? PassData::Instance->stageSelected : std::string();
  const auto stages = StageTable::All();
  for (std::size_t i = 0; i < markers.size(); ++i) {
    // Marker i stands for row i of the stage table, so both must keep the same order.
    if (markers[i] != nullptr) markers[i]->SetActive(stages[i].id == chosen);
  }
  const bool isStage = StageTable::Find(chosen) != nullptr;
  if (playButton != nullptr) playButton->SetPressable(isStage);
  if (hint != nullptr) hint->SetActive(!isStage);
}

}  // namespace game
