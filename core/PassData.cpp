/*
 * Holds the single live set of choices and fills it from the save record at start.
 */
#include "core/PassData.h"

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/SingleLiveCopy.h"

namespace game {

PassData* PassData::Instance = nullptr;

void PassData::OnCreate() { SingletonChecker(); }

void PassData::OnStart() { ReadSavedChoices(); }

void PassData::ReadSavedChoices() {
  // Needs a live GlobalManager with DATA set and past its creation step, before which SaveData()
  // gives null.
  const ::SaveData& saved = *GlobalManager::Instance->DATA->SaveData();
  fishSelected = saved.fishSelected.value_or("");
  gun1Selected = saved.gun1Selected.value_or("");
  gun2Selected = saved.gun2Selected.value_or("");
}

void PassData::OnDestroy() { ForgetLiveCopy(*this, Instance); }

void PassData::SingletonChecker() { KeepSingleLiveCopy(*this, Instance); }

}  // namespace game
