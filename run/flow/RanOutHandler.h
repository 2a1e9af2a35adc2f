#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

class ManagerIklan;
class RanOutPanel;

// A second set of handlers for the ran-out panels' controls. It differs from the panels' own in
// small ways: its video offer disables no control, and its purchase leaves GameOver alone (it is
// clear while a ran-out panel is open). Before the first frame it hides the buy panel.
class RanOutHandler : public plat::Component {
 public:
  plat::Ref<ManagerIklan> adsManager;         // tag "AdsManager", found before the first frame
  plat::ObjectRef GameOverPanel;  // scene: the finish panel
  plat::Ref<RanOutPanel> ranoutBuy;           // tag "RanOutPanelBuy", found before the first frame

  RanOutHandler();
  void OnStart() override;

  void ShowHealthRewardedAds();
  void BuyHealth();
  void RefuseHealthBuy();
  void RefuseHealthAds();

 private:
  void EndRunBehind(const char* panelTag);
};

}  // namespace game
