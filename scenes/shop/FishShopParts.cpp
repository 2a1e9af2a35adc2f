/*
 * Turns the fish table into a list of body and tail pictures, and keeps to one coins-short panel
 * by looking for it by name before building it.
 */
#include "scenes/shop/FishShopParts.h"

#include "meta/ChosenFishView.h"
#include "core/FishTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Button.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/ShortPanel.h"
#include "scenes/kit/Widgets.h"

namespace scenes::shop {

using kit::Place;
using kit::UiArt;
using plat::Anchor;

namespace {
// The lookup and the new panel must use the same name; otherwise a later call would miss the panel
// and build another.
constexpr const char* kCoinsShort = "ranOutCoinPanel";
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
  // The search has to include inactive objects, because the panel starts hidden.
  if (plat::GameObject* made = engine.FindByName(kCoinsShort, true)) return *made;
  kit::ShortPlan plan;
  plan.name = kCoinsShort;
  plan.order = kCoinsShortOrder;
  plan.freeCoinsName = "freeCoinBtn";
  return kit::ShortPanel(engine, plan);
}

}  // namespace scenes::shop
