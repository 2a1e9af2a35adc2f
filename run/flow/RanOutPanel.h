#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class Button;
class GameObject;
}  // namespace plat

namespace game {

class ManagerIklan;
class PauseTheGame;

// One of the two panels that open when the fish's health runs out, tagged "RanOutPanelBuy" (50
// health for 500 coins) or "RanOutPanelFree" (50 health for a video, which no provider grants).
// The health bar shows the panel and calls DoActive, which stops the run behind it. Buying revives
// the fish and the run goes on; declining ends the run and opens the finish panel, and the run goes
// on behind that at normal speed.
class RanOutPanel : public plat::Component {
 public:
  plat::Ref<ManagerIklan> adsManager;         // tag "AdsManager": before the first frame and at DoActive
  plat::Ref<PauseTheGame> pauseTheGameObj;    // tag "PauseManager", found at DoActive
  plat::ObjectRef GameOverPanel;  // scene: the finish panel
  plat::ObjectRef RanOutOfCoin;   // scene: the not-enough-coins panel
  plat::Ref<plat::Button> FreeYesBtn;         // scene: the free panel's watch control
  std::string reviveSFX;                      // scene: the revive's cue

  RanOutPanel();
  void OnStart() override;

  void DoActive();
  void ResumeGame();
  void BuyHealth();
  void RefuseHealthBuy();
  void ShowHealthRewardedAds();
  void RefuseHealthAds();

 private:
  void FindAdsManager();
};

}  // namespace game
