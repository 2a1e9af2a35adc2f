#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/kit/PopIn.h"
#include "scenes/kit/UiSound.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/GunPanelParts.h"

namespace scenes::shop::guns {

using kit::Place;
using plat::Anchor;

namespace {
// Beyond the panel's body on every side, so the dimmer covers the widest screen.
constexpr plat::Vec2 kBeyondTheBody{2400.0f, 1400.0f};
constexpr int kOverTheBody = 50;
}  // namespace

std::string GunArt(const std::string& gunId) { return "art/weapon/" + gunId; }

void PopWhenShown(plat::GameObject& element, float from) {
  auto& pop = element.AddComponent<plat::Animator>();
  pop.realTime = true;
  pop.AddState("shown").Track(plat::ScaleOf(element), {{0.0, {from, from}}, {0.12, {1.08f, 1.08f}}, {0.22, {1.0f, 1.0f}}});
  pop.defaultState = "shown";
}

void MarkerInAControlsPlace(plat::GameObject& marker) {
  PopWhenShown(marker, 0.7f);
  auto* pop = marker.GetComponent<plat::Animator>();
  kit::MakeButton(marker).OnClick([pop] { pop->Play("shown"); });
}

plat::GameObject& GunModal(plat::Engine& engine, plat::GameObject& parent, const std::string& name,
                           const std::string& title, const std::string& cue) {
  plat::Image& dim = kit::Picture(engine, name, &parent, "", Place{Anchor::Stretch(), {}, kBeyondTheBody});
  dim.color = kit::palette::kDim;
  dim.gameObject().GetComponent<plat::UiRect>()->order = kOverTheBody;
  plat::GameObject& panel = kit::Panel(engine, "panel", &dim.gameObject(), Place{Anchor::Centre(), {0.0f, 10.0f}, {560.0f, 300.0f}}, title);
  kit::PopIn(dim, panel, cue, kit::palette::kDim.a);
  plat::Button& close = kit::RoundButton(engine, name + "Close", &panel, "icon_close", Place{Anchor::TopRight(), {20.0f, -20.0f}, {64.0f, 68.0f}});
  close.OnClick([&engine, &dim] {
    kit::PlayUiSound(engine, "panel_close");
    dim.gameObject().SetActive(false);
  });
  dim.gameObject().SetActive(false);
  return panel;
}

}  // namespace scenes::shop::guns
