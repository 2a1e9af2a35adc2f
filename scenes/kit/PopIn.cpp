#include "scenes/kit/PopIn.h"

#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Image.h"
#include "scenes/kit/UiSound.h"

namespace scenes::kit {

namespace {

constexpr double kPopSeconds = 0.3;

// The "panelIn" state on the animator of `root`: `panel` grows past its size and settles while
// `cue` sounds. The caller adds what else moves with it.
plat::AnimState& PanelIn(plat::GameObject& root, plat::GameObject& panel, const std::string& cue) {
  auto& animator = root.AddComponent<plat::Animator>();
  animator.realTime = true;
  animator.defaultState = "panelIn";
  return animator.AddState("panelIn")
      .Track(plat::ScaleOf(panel), {{0.0, {0.55f, 0.55f}}, {0.2, {1.06f, 1.06f}}, {kPopSeconds, {1.0f, 1.0f}}})
      .At(0.0, {&root, [&engine = root.engine(), cue] { PlayUiSound(engine, cue); }});
}

}  // namespace

void PopIn(plat::Image& cover, plat::GameObject& panel, const std::string& cue, float dim) {
  PanelIn(cover.gameObject(), panel, cue).Track(plat::AlphaOf(cover), {{0.0, 0.0f}, {kPopSeconds, dim}});
}

void PopIn(plat::GameObject& panel, const std::string& cue) { PanelIn(panel, panel, cue); }

}  // namespace scenes::kit
