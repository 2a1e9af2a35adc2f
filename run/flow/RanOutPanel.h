#pragma once

#include <string>

#include "platform/engine/Component.h"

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
  ManagerIklan* adsManager = nullptr;         // tag "AdsManager": before the first frame and at DoActive
  PauseTheGame* pauseTheGameObj = nullptr;    // tag "PauseManager", found at DoActive
  plat::GameObject* GameOverPanel = nullptr;  // scene: the finish panel
  plat::GameObject* RanOutOfCoin = nullptr;   // scene: the not-enough-coins panel
  plat::Button* FreeYesBtn = nullptr;         // scene: the free panel's watch control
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
