#include "meta/guns/GunChooserScript.h"
#include "meta/guns/GunSelector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "scenes/kit/ShortPanel.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/GunPanelParts.h"
#include "scenes/shop/ShopContent.h"

namespace scenes::shop {

using kit::Place;
using plat::Anchor;

namespace {

// The coins panel shared by buying a gun and raising a level (slot 2 short of coins opens nothing).
plat::GameObject& NotEnoughCoins(plat::Engine& engine) {
  kit::ShortPlan plan;
  plan.name = "gunNotEnough";
  plan.freeCoinsName = "gunFreeCoinBtn";
  return kit::ShortPanel(engine, plan);
}

// A control at the foot of `from` that shows `to` instead.
plat::Button& SwitchControl(plat::Engine& engine, plat::GameObject& from, plat::GameObject& to, const std::string& name,
                            const std::string& caption, const std::string& icon) {
  plat::Button& control = kit::WideButton(engine, name, &from, caption, kit::ButtonColor::Orange,
                                          Place{Anchor::Centre(), {330.0f, 190.0f}, {220.0f, 64.0f}}, icon);
  control.OnClick([&from, &to] {
    from.SetActive(false);
    to.SetActive(true);
  });
  return control;
}

// Each time the panel opens it opens on the gun tab, with none of its own panels left open from
// the time before (the panel's shell hides the body as it closes, which starts this over).
void OpenOnTheTab(plat::GameObject& content, plat::GameObject& tab, plat::GameObject& chooser, const guns::GunPanelShared& shared) {
  auto& opening = content.AddComponent<plat::Animator>();
  opening.realTime = true;
  opening.AddState("opened").AtEnd(plat::Do(*shared.selector, [&tab, &chooser, &sale = *shared.chooser->gunbuyslot2Panel, notEnough = shared.notEnough] {
    tab.SetActive(true);
    chooser.SetActive(false);
    notEnough->SetActive(false);
    sale.SetActive(false);
  }));
  opening.defaultState = "opened";
}

}  // namespace

void BuildGunPanel(plat::Engine& engine, plat::GameObject& content) {
  guns::GunPanelShared shared;
  shared.selector = &content.AddComponent<game::GunSelector>();
  shared.chooser = &content.AddComponent<game::GunChooserScript>();
  shared.sound = &engine.CreateObject("GunPanelSound", &content).AddComponent<plat::SoundSource>();

  plat::GameObject& tab = kit::Element(engine, "gunTabView", &content, Place{Anchor::Stretch(), {}, {}});
  plat::GameObject& chooser = kit::Element(engine, "gunChooserView", &content, Place{Anchor::Stretch(), {}, {}});
  guns::PopWhenShown(tab, 0.96f);
  guns::PopWhenShown(chooser, 0.96f);
  shared.notEnough = &NotEnoughCoins(engine);

  guns::BuildGunTab(engine, tab, shared);
  guns::BuildGunChooser(engine, chooser, shared);
  plat::Button& toChooser = SwitchControl(engine, tab, chooser, "gunSlotsBtn", plat::Tr("SLOTS"), "guntab_slots");
  toChooser.OnClick(*shared.chooser, "OpenPanel");
  SwitchControl(engine, chooser, tab, "gunTabBtn", plat::Tr("GUNS"), "icon_back");
  chooser.SetActive(false);
  OpenOnTheTab(content, tab, chooser, shared);
}

}  // namespace scenes::shop
