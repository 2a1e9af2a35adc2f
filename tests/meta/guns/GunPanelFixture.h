#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "meta/guns/GunChooserScript.h"
#include "meta/guns/GunPurchaseUpgrade.h"
#include "meta/guns/GunSelector.h"
#include "meta/guns/UpgradeHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "platform/present/ui/Label.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/ShopContent.h"

namespace gun_test {

// The gun panel as the shop shows it, open, in a scene of its own with the wallet: a test sets up
// the save record, visits the panel (the scene made anew, as each visit of the shop makes it) and
// presses its controls where they show, as a player would.
class GunPanelFixture : public game_test::ManagersFixture {
 protected:
  static constexpr const char* kScene = "gunPanel";

  GunPanelFixture() {
    engine().RegisterScene(kScene, [](plat::Engine& e) {
      scenes::kit::AddWallet(e);
      plat::GameObject& body = scenes::kit::Element(e, "gunBody", nullptr, {plat::Anchor::Centre(), {0.0f, 40.0f}, {960.0f, 460.0f}});
      scenes::shop::BuildGunPanel(e, body);
    });
  }

  void Visit() {
    engine().LoadScene(kScene);
    Frames(1);
    plat::GameObject& body = *engine().FindByName("gunBody");
    selector_ = body.GetComponent<game::GunSelector>();
    chooser_ = body.GetComponent<game::GunChooserScript>();
    upgrades_ = engine().FindComponent<game::GunPurchaseUpgrade>();
    handler_ = engine().FindComponent<game::UpgradeHandler>();
    wallet_ = engine().FindWithTag("CoinDuckManager")->GetComponent<game::CoinDuckManager>();
  }

  void Frames(int count) { scene_.Frames(static_cast<std::uint64_t>(count)); }
  // Lets the wallet's count end, so the save record holds the balance.
  void Settle() { Frames(40); }

  plat::GameObject* Find(const std::string& name) { return engine().FindByName(name, true); }
  bool Shown(const std::string& name) {
    const plat::GameObject* object = Find(name);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // Presses and releases the middle of a shown control `times` times within one frame, then
  // runs that frame.
  void Tap(const std::string& name, int times = 1) {
    const plat::GameObject* control = Find(name);
    ASSERT_NE(control, nullptr) << name;
    const auto rect = plat::ControlOnScreen(engine(), *control);
    ASSERT_TRUE(rect.has_value()) << name << " is not shown";
    for (int i = 0; i < times; ++i) {
      engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
      engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    }
    Frames(1);
  }
  // Browses the gun tab to a shop position with the next control.
  void ShowPosition(int position) {
    for (int i = 0; i < 4 && selector_->ChooseGunInt != position; ++i) Tap("gunNextBtn");
    ASSERT_EQ(selector_->ChooseGunInt, position);
  }
  void OpenChooser() { Tap("gunSlotsBtn"); }
  bool Pressable(const std::string& name) { return Find(name)->GetComponent<plat::Button>()->Pressable(); }
  std::string TextOf(const std::string& name) { return Find(name)->GetComponent<plat::Label>()->text; }
  int Played(const char* clip) { return engine().System<plat::AudioDevice>().TimesPlayed(clip); }
  game::PassData& Pass() { return *game::PassData::Instance; }

  game::GunSelector* selector_ = nullptr;
  game::GunChooserScript* chooser_ = nullptr;
  game::GunPurchaseUpgrade* upgrades_ = nullptr;
  game::UpgradeHandler* handler_ = nullptr;
  game::CoinDuckManager* wallet_ = nullptr;
};

}  // namespace gun_test
