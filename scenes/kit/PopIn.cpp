#include "scenes/kit/PopIn.h"

#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Image.h"
#include "scenes/kit/UiSound.h"

namespace scenes::kit {

namespace {
constexpr double kPopSeconds = 0.3;
}  // namespace

void PopIn(plat::Image& cover, plat::GameObject& panel, const std::string& cue, float dim) {
  plat::GameObject& root = cover.gameObject();
  auto& animator = root.AddComponent<plat::Animator>();
  animator.realTime = true;
  animator.AddState("panelIn")
      .Track(plat::AlphaOf(cover), {{0.0, 0.0f}, {kPopSeconds, dim}})
      .Track(plat::ScaleOf(panel), {{0.0, {0.55f, 0.55f}}, {0.2, {1.06f, 1.06f}}, {kPopSeconds, {1.0f, 1.0f}}})
      .At(0.0, {&root, [&engine = root.engine(), cue] { PlayUiSound(engine, cue); }});
  animator.defaultState = "panelIn";
}

}  // namespace scenes::kit
