/*
 * Adds the feel of a run to a stage scene that already has its camera and panels. The helpers look
 * these up by tag or name and hand them to components that act during the run, so AddRunFeel must
 * come after they are built.
 */
#include "scenes/feel/RunFeel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/render/Camera.h"
#include "platform/present/ui/Image.h"
#include "run/feel/FishBandFraming.h"
#include "run/feel/PauseOnFocusLoss.h"
#include "run/flow/GameplayProgression.h"
#include "scenes/feel/BossDefeat.h"
#include "scenes/feel/PanelCloseSound.h"
#include "scenes/feel/TimeWarp.h"
#include "scenes/kit/PopIn.h"
#include "scenes/stage/StageLayout.h"

namespace scenes {
namespace {

// Reaches the how-to through the run's own TutorialPanel. Each lookup may give null, and a missing
// run, cover, picture or "panel" child leaves the how-to without its pop and sounds.
void SoundTheTutorial(plat::Engine& engine) {
  auto* run = plat::FindComponentWithTag<game::GameplayProgression>(engine, "gprog");
  plat::GameObject* cover = run != nullptr ? run->TutorialPanel.Get() : nullptr;
  auto* dim = cover != nullptr ? cover->GetComponent<plat::Image>() : nullptr;
  plat::GameObject* panel = cover != nullptr ? cover->FindChild("panel") : nullptr;
  if (dim == nullptr || panel == nullptr) return;
  kit::PopIn(*dim, *panel, "panel_open", dim->color.a);
  // Watches the cover, not the inner panel, since the cover is what TutorialPanel refers to.
  PanelCloseSound::Watch(engine, *cover);
}

// The camera never shows under the sea floor's art, and on narrow screens its view pans so that the
// fish's band stays clear of the power-up controls at the left edge.
void FrameTheRun(plat::Engine& engine) {
  auto* camera = plat::FindComponentWithTag<plat::Camera>(engine, "MainCamera");
  // Without a tagged camera no framing component is made at all.
  if (camera == nullptr) return;
  camera->lowestShown = StageLayout::kBackdropBottom;
  auto& framing = engine.CreateObject("FishBandFraming").AddComponent<game::FishBandFraming>();
  framing.camera = camera;
  framing.bandLeft = StageLayout::kFishTailEnd;
  framing.leftControls = {engine.FindByName("Powerups")};
}

}  // namespace

void AddRunFeel(plat::Engine& engine) {
  engine.CreateObject("FocusPause").AddComponent<game::PauseOnFocusLoss>();
  SoundTheTutorial(engine);
  FrameTheRun(engine);
  AddBossDefeatMoment(engine);
  AddTimeWarpLook(engine);
}

}  // namespace scenes
