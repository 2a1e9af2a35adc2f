/*
 * Supplies what the gun views share: the art path, the scale pop, the marker that answers presses,
 * and a modal made from the kit's panel shell. PopWhenShown adds the Animator that
 * MarkerInAControlsPlace looks up again, so the two calls must stay in that order.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Button.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/GunPanelParts.h"

namespace scenes::shop::guns {

using kit::Place;
using plat::Anchor;

namespace {
// Over the gun panel and the wallet that stays in sight over it.
constexpr int kOverTheGunPanel = kit::kPanelOrder + 2;
}  // namespace

std::string GunArt(const std::string& gunId) { return "art/weapon/" + gunId; }

void PopWhenShown(plat::GameObject& element, float from) {
  auto& pop = element.AddComponent<plat::Animator>();
  pop.realTime = true;
  // Overshoots to 1.08 at 0.12 and settles at full size by 0.22. `from` sets only the starting
  // scale: 0.96 gives a view a slight pop, 0.7 gives a marker a strong one.
  pop.AddState("shown").Track(plat::ScaleOf(element), {{0.0, {from, from}}, {0.12, {1.08f, 1.08f}}, {0.22, {1.0f, 1.0f}}});
  pop.defaultState = "shown";
}

void MarkerInAControlsPlace(plat::GameObject& marker) {
  PopWhenShown(marker, 0.7f);
  auto* pop = marker.GetComponent<plat::Animator>();
  kit::MakeButton(marker).OnClick([pop] { pop->Play("shown"); });
}

plat::GameObject& GunModal(plat::Engine& engine, const std::string& name, const std::string& title, const std::string& cue) {
  kit::ShellPlan plan;
  plan.name = name;
  plan.title = title;
  plan.size = {560.0f, 300.0f};
  plan.offset = {0.0f, 10.0f};
  plan.order = kOverTheGunPanel;
  plan.openCue = cue;
  plan.closeName = name + "Close";
  plan.ownDim = kit::palette::kDim.a;
  const kit::PanelShell shell = kit::AddPanelShell(engine, plan);
  kit::HideOnClose(engine, shell);
  return *shell.panel;
}

}  // namespace scenes::shop::guns
