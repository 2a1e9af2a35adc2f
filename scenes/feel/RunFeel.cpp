#include "scenes/feel/RunFeel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Image.h"
#include "run/feel/PauseOnFocusLoss.h"
#include "run/flow/GameplayProgression.h"
#include "scenes/feel/PanelCloseSound.h"
#include "scenes/kit/PopIn.h"

namespace scenes {
namespace {

void SoundTheTutorial(plat::Engine& engine) {
  plat::GameObject* progression = engine.FindWithTag("gprog");
  auto* run = progression != nullptr ? progression->GetComponent<game::GameplayProgression>() : nullptr;
  plat::GameObject* cover = run != nullptr ? run->TutorialPanel.Get() : nullptr;
  auto* dim = cover != nullptr ? cover->GetComponent<plat::Image>() : nullptr;
  plat::GameObject* panel = cover != nullptr ? cover->FindChild("panel") : nullptr;
  if (dim == nullptr || panel == nullptr) return;
  kit::PopIn(*dim, *panel, "panel_open", dim->color.a);
  PanelCloseSound::Watch(engine, *cover);
}

}  // namespace

void AddRunFeel(plat::Engine& engine) {
  engine.CreateObject("FocusPause").AddComponent<game::PauseOnFocusLoss>();
  SoundTheTutorial(engine);
}

}  // namespace scenes
