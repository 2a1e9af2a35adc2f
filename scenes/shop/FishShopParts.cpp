#include "scenes/shop/FishShopParts.h"

#include "meta/ChosenFishView.h"
#include "meta/fish/FishTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/UiSound.h"
#include "scenes/kit/Widgets.h"
#include "services/RanOutOfCoinAds.h"

namespace scenes::shop {

using kit::Place;
using kit::UiArt;
using plat::Anchor;

namespace {
constexpr const char* kCoinsShort = "ranOutCoinPanel";
constexpr const char* kCoinsShortClose = "ranOutCoinPanelClose";
constexpr int kCoinsShortOrder = kit::kPanelOrder + 2;  // over the open egg panel
}  // namespace

std::vector<game::FishPicture> FishPictures() {
  std::vector<game::FishPicture> pictures;
  for (const game::FishInfo& fish : game::FishTable::All()) {
    const std::string id(fish.id);
    pictures.push_back({id, game::ChosenFishView::FishArt(id, "body"), game::ChosenFishView::FishArt(id, "tail")});
  }
  return pictures;
}

plat::GameObject& CoinsShortPanel(plat::Engine& engine) {
  if (plat::GameObject* made = engine.FindByName(kCoinsShort, true)) return *made;
  kit::ShellPlan plan;
  plan.name = kCoinsShort;
  plan.title = "Not enough coins";
  plan.size = {560.0f, 330.0f};
  plan.order = kCoinsShortOrder;
  plan.openCue = "not_enough";
  plan.closeName = kCoinsShortClose;
  plan.ownDim = kit::palette::kDim.a;
  const kit::PanelShell shell = kit::AddPanelShell(engine, plan);
  kit::Picture(engine, "icon", shell.body, UiArt("icon_coin"), Place{Anchor::Top(), {0.0f, 0.0f}, {72.0f, 72.0f}});
  kit::Text(engine, "text", shell.body, "Collect more coins in the stages\nand come back for this one.", kit::TextStyle::Body,
            Place{Anchor::Top(), {0.0f, 80.0f}, {480.0f, 70.0f}});
  plat::Button& video = kit::WideButton(engine, "freeCoinBtn", shell.body, "Free coins", kit::ButtonColor::Green,
                                        Place{Anchor::Bottom(), {0.0f, 0.0f}, {230.0f, 64.0f}}, "icon_video");
  auto& freeCoins = video.gameObject().AddComponent<game::RanOutOfCoinAds>();
  freeCoins.freeCoinAds = &video;
  video.OnClick(freeCoins, "getFreeCoin");
  shell.close->OnClick([&engine, root = shell.root] {
    kit::PlayUiSound(engine, "panel_close");
    root->SetActive(false);
  });
  return *shell.root;
}

}  // namespace scenes::shop
