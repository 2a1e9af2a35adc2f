#include "meta/panels/HallPanelHandler.h"

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "meta/panels/ReplaysPanel.h"
#include "meta/panels/SettingPanels.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
#include "services/GPGHandler.h"
#include "services/GameNotifMgr.h"

namespace game {
namespace {

::SaveData& Saved() { return *GlobalManager::Instance->DATA->SaveData(); }

constexpr std::size_t kRate = 0;  // the rate panel's row

}  // namespace

const std::array<PanelRow<HallPanelHandler>, 4> HallPanelHandler::kPanels{{
    {"Rate", &HallPanelHandler::PanelRate, nullptr, nullptr, &HallPanelHandler::ShowFirstRateStep},
    {"Setting", &HallPanelHandler::PanelSetting, nullptr, nullptr, &HallPanelHandler::ClosePages},
    {"FreeCoin", &HallPanelHandler::PanelFreeCoin},
    {"Replays", &HallPanelHandler::PanelReplays, nullptr, &HallPanelHandler::ShowReplays},
}};

HallPanelHandler::HallPanelHandler() {
  PanelRows<HallPanelHandler>::Bind(*this, kPanels);
  DefineOperation("RateStep1Yes", [this] { RateStep1Yes(); });
  DefineOperation("RateStep2Sure", [this] { RateStep2Sure(); });
  DefineOperation("ShareOpen", [this] { ShareOpen(); });
  DefineOperation("AchievementOpen", [this] { AchievementOpen(); });
}

void HallPanelHandler::OnStart() {
  if (GPGHandler::Instance != nullptr) GPGHandler::Instance->SignIn();
  const bool rated = Saved().isGameRated;
  if (rated) SetShown(ratebutton, false);
  // One hall start in three, for a player the reminder manager finds ready to be asked.
  if (!rated && MayOpenRateWindow() && engine().random().Range(1, 4) == 3) RateOpen();
}

bool HallPanelHandler::MayOpenRateWindow() const {
  const auto* reminders = plat::FindComponentWithTag<GameNotifMgr>(engine(), "NotifMgr");
  return reminders != nullptr && reminders->openRateWindow;
}

void HallPanelHandler::RateOpen() { PanelRows<HallPanelHandler>::Open(*this, kPanels[kRate]); }
void HallPanelHandler::RateClose() { PanelRows<HallPanelHandler>::Close(*this, kPanels[kRate]); }
void HallPanelHandler::ShowFirstRateStep() { ShowRateStep(Rate1); }

void HallPanelHandler::RateStep1Yes() { ShowRateStep(Rate2, !Saved().isGameRated); }

// The gift is paid once per save record: a player who walks the panel through again in the same
// hall visit (the rate control goes only at the next hall start) is taken to the store page and
// thanked, and paid nothing more.
void HallPanelHandler::RateStep2Sure() {
  const bool paidBefore = Saved().isGameRated;
  Saved().isGameRated = true;
  GlobalManager::Instance->DATA->SaveGameData(false);
  auto& device = engine().System<plat::Device>();
  device.urlOpener().Open(device.settings().storePage);
  if (!paidBefore) PayRatingGift();
  ShowRateStep(Rate3, !paidBefore);
}

void HallPanelHandler::PayRatingGift() {
  if (auto* wallet = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager")) {
    wallet->AddCoin(kRateCoins);
    wallet->AddDuck(kRateDucks);
  }
}

void HallPanelHandler::ShowRateStep(const plat::ObjectRef& step, bool gift) {
  for (const plat::ObjectRef& each : {Rate1, Rate2, Rate3}) SetShown(each, each == step);
  if (step == nullptr) return;
  SetShown(step->FindChild("gift"), gift);
  SetShown(step->FindChild("rated"), !gift);
}

// Like the rate panel's steps, a tutorial or credits page left open is not there next time.
void HallPanelHandler::ClosePages() {
  if (auto* pages = PanelSetting != nullptr ? PanelSetting->GetComponentInChildren<SettingPanels>() : nullptr) {
    pages->ClosePages();
  }
}

// The runs kept change between openings (an import, a run played since): read them as it opens.
void HallPanelHandler::ShowReplays() {
  if (auto* replays = PanelReplays != nullptr ? PanelReplays->GetComponentInChildren<ReplaysPanel>() : nullptr) {
    replays->Show();
  }
}

void HallPanelHandler::ShareOpen() { plat::Log("Open Android Native Share"); }
void HallPanelHandler::AchievementOpen() { plat::Log("Show Achievements UI - GPGS"); }

}  // namespace game
