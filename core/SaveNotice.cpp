/*
 * Keeps a hidden notice alive across scenes and checks each frame whether saving has stopped. The
 * first time it has, the notice appears and its object is set to be removed after kShownSeconds.
 */
#include "core/SaveNotice.h"

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/SingleLiveCopy.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/UiGraphic.h"

namespace game {
namespace {

bool SavingStopped() {
  // Without a live manager or its data the answer is no, so the notice stays hidden and asks again
  // next frame.
  const GlobalManager* global = GlobalManager::Instance;
  return global != nullptr && global->DATA != nullptr && global->DATA->SavingStopped();
}

void ShowGraphics(plat::GameObject& object, bool shown) {
  if (auto* graphic = object.GetComponent<plat::UiGraphic>()) graphic->SetEnabled(shown);
  for (plat::GameObject* child : object.Children()) ShowGraphics(*child, shown);
}

}  // namespace

SaveNotice* SaveNotice::Instance = nullptr;

void SaveNotice::OnCreate() { KeepSingleLiveCopy(*this, Instance); }

void SaveNotice::OnStart() { Show(false); }

void SaveNotice::OnDestroy() { ForgetLiveCopy(*this, Instance); }

void SaveNotice::OnUpdate() {
  // Once shown, later frames stop here, so the removal is scheduled only once.
  if (shown_ || !SavingStopped()) return;
  Show(true);
  engine().Destroy(gameObject(), kShownSeconds);
}

void SaveNotice::Show(bool shown) {
  shown_ = shown;
  ShowGraphics(gameObject(), shown);
}

}  // namespace game
