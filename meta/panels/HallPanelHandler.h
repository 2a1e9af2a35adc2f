#pragma once

#include <array>

#include "meta/panels/PanelRows.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace plat {
class GameObject;
}

namespace game {

// The hall's panels: rating, settings, free coins and replays, each over the darkening overlay (PanelPair).
// The rate panel walks three steps: "do you like it?", "rate it?" and "thank you". Confirming the
// second marks the game rated, opens the app's store page and pays 500 coins and 50 ducks, once per
// save record however often the panel is walked through; from the next hall start on the rate
// control is gone. The second and third steps each hold a "gift" part (the promise, then the gift
// paid) and a "rated" part shown instead once the gift has been paid, so a second walk promises
// nothing. A player the reminder manager (tag "NotifMgr") finds
// ready to be asked sees the rate panel open by itself at one hall start in three; without a
// reminder manager the hall never asks. At each hall start the player is signed in to the game
// service (a desktop signs in the local player at once).
class HallPanelHandler : public plat::Component {
 public:
  static constexpr int kRateCoins = 500;
  static constexpr int kRateDucks = 50;

  // Set in the scene.
  plat::ObjectRef ratebutton;
  plat::ObjectRef blackPanel;
  plat::ObjectRef PanelSetting;
  plat::ObjectRef PanelRate;
  plat::ObjectRef Rate1;
  plat::ObjectRef Rate2;
  plat::ObjectRef Rate3;
  plat::ObjectRef PanelFreeCoin;
  plat::ObjectRef PanelReplays;

  HallPanelHandler();
  void OnStart() override;

  // The panels are bound as "RateOpen", "RateClose", "RateDeactive", and likewise "Setting...",
  // "FreeCoin..." and "Replays..."; the rate panel's two are also called here.
  void RateOpen();
  void RateClose();
  void RateStep1Yes();
  void RateStep2Sure();
  void ShareOpen();
  void AchievementOpen();

 private:
  static const std::array<PanelRow<HallPanelHandler>, 4> kPanels;

  bool MayOpenRateWindow() const;
  void PayRatingGift();
  void ShowRateStep(const plat::ObjectRef& step, bool gift = false);
  void ShowFirstRateStep();
  void ClosePages();
  void ShowReplays();
};

}  // namespace game
