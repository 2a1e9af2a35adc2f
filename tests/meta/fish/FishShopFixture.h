#pragma once

#include <string>

#include "core/CoinDuckManager.h"
#include "core/ManagersFixture.h"
#include "meta/fish/DailyBonusController.h"
#include "meta/fish/FishPurchaser.h"
#include "core/FishTable.h"
#include "meta/fish/FishUpgradeHandler.h"
#include "meta/fish/PlayerChooser.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/kit/SceneBasics.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/ShopContent.h"
#include "services/ManagerIklan.h"

namespace game_test {

// A shop scene as the shop builds it, with either the fish tab or the wheel in its content: the
// wallet, the reward hooks, the shared sound source and the content element.
class FishShopFixture : public ManagersFixture {
 protected:
  enum class Part { FishTab, Wheel, Both };  // both: the wheel's controls lie over the tab's

  // Sets the coins and the owned fish (the first `owned` of the table), then loads the scene.
  void Open(Part part, int coins = 200, int owned = 1) {
    Record().CoinAmount = coins;
    for (const game::FishInfo& fish : game::FishTable::All()) Record().*fish.unlocked = fish.rosterIndex < owned;
    Load(part);
  }

  // Loads the scene with the record as it stands.
  void Load(Part part) {
    engine().RegisterScene("fishShopTest", [part](plat::Engine& e) {
      scenes::kit::AddMenuBasics(e, "", "shop");
      plat::GameObject& sound = e.CreateObject("AudioMan");
      sound.SetTag("AudioMan");
      sound.AddComponent<plat::SoundSource>();
      plat::GameObject& content = scenes::kit::Element(e, "shopContent", nullptr,
                                                       {plat::Anchor::Centre(), {0.0f, 50.0f}, {960.0f, 440.0f}});
      if (part != Part::Wheel) scenes::shop::BuildFishTab(e, content);
      if (part != Part::FishTab) scenes::shop::BuildEggPanel(e, content);
    });
    engine().LoadScene("fishShopTest");
    scene_.Frames(1);
  }

  void Frames(int count) { scene_.Frames(static_cast<std::uint64_t>(count)); }
  // Lets the wallet's count end (half a second of game time) and the save file be written.
  void Settle() { scene_.RealSeconds(0.6); }

  // Presses and releases the middle of a shown control, as a finger would, `times` in this frame.
  bool Tap(const std::string& control, int times = 1) {
    const plat::GameObject* object = engine().FindByName(control);
    if (object == nullptr) return false;
    const auto rect = plat::ControlOnScreen(engine(), *object);
    if (!rect) return false;
    for (int i = 0; i < times; ++i) {
      engine().input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
      engine().input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
    }
    return true;
  }
  // Taps and runs the frame that takes the press.
  bool Press(const std::string& control, int times = 1) {
    const bool shown = Tap(control, times);
    Frames(1);
    return shown;
  }

  bool Shown(const std::string& name) {
    const plat::GameObject* object = engine().FindByName(name, true);
    return object != nullptr && object->ActiveInHierarchy();
  }
  template <class T>
  T& Found() {
    T* found = engine().FindComponent<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  game::PlayerChooser& Chooser() { return Found<game::PlayerChooser>(); }
  game::FishUpgradeHandler& Bars() { return Found<game::FishUpgradeHandler>(); }
  game::DailyBonusController& Wheel() { return Found<game::DailyBonusController>(); }
  game::FishPurchaser& Purchaser() { return Found<game::FishPurchaser>(); }
  game::CoinDuckManager& Wallet() { return Found<game::CoinDuckManager>(); }
  game::ManagerIklan& Ads() { return Found<game::ManagerIklan>(); }
  int TimesPlayed(const std::string& clip) { return engine().System<plat::AudioDevice>().TimesPlayed(clip); }
};

}  // namespace game_test
