#include "scenes/shop/FishShopParts.h"

#include "meta/ChosenFishView.h"
#include "meta/fish/FishTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "scenes/kit/PopIn.h"
#include "scenes/kit/UiSound.h"
#include "scenes/kit/Widgets.h"
#include "services/RanOutOfCoinAds.h"

namespace scenes::shop {

using kit::Place;
using kit::UiArt;
using plat::Anchor;

namespace {
constexpr const char* kCoinsShort = "ranOutCoinPanel";
constexpr int kCoinsShortOrder = 500;  // over the shop's panels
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
  plat::Image& dim = kit::ScreenCover(engine, kCoinsShort, kit::palette::kDim, kCoinsShortOrder);
  plat::GameObject& panel = kit::Panel(engine, "panel", &dim.gameObject(), Place{Anchor::Centre(), {0.0f, 10.0f}, {560.0f, 330.0f}},
                                       "Not enough coins");
  kit::PopIn(dim, panel, "not_enough", kit::palette::kDim.a);
  kit::Picture(engine, "icon", &panel, UiArt("icon_coin"), Place{Anchor::Centre(), {0.0f, -78.0f}, {72.0f, 72.0f}});
  kit::Text(engine, "text", &panel, "Collect more coins in the stages\nand come back for this one.", kit::TextStyle::Body,
            Place{Anchor::Centre(), {0.0f, 2.0f}, {480.0f, 70.0f}});

  auto& freeCoins = dim.gameObject().AddComponent<game::RanOutOfCoinAds>();
  plat::Button& video = kit::WideButton(engine, "freeCoinBtn", &panel, "Free coins", kit::ButtonColor::Green,
                                        Place{Anchor::Bottom(), {0.0f, -40.0f}, {230.0f, 64.0f}}, "icon_video");
  freeCoins.freeCoinAds = &video;
  video.OnClick(freeCoins, "getFreeCoin");
  plat::Button& close = kit::RoundButton(engine, std::string(kCoinsShort) + "Close", &panel, "icon_close",
                                         Place{Anchor::TopRight(), {20.0f, -20.0f}, {64.0f, 68.0f}});
  close.OnClick([&engine, &dim] {
    kit::PlayUiSound(engine, "panel_close");
    dim.gameObject().SetActive(false);
  });
  return dim.gameObject();
}

}  // namespace scenes::shop
