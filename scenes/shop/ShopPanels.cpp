#include "scenes/shop/ShopPanels.h"

#include <string>

#include "meta/panels/ItemsPanelHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/kit/HiddenUnderOverlay.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/ShopContent.h"

namespace scenes::shop {

namespace {

using kit::Place;
using kit::UiArt;
using plat::Anchor;

using Fill = void (*)(plat::Engine&, plat::GameObject&);

// One of the shop's panels and what opens and closes it.
struct ShopPanel {
  const char* name;
  const char* title;
  const char* back;     // its back control
  const char* control;  // the big control that opens it
  const char* caption;
  const char* picture;
  const char* open;
  const char* close;
  Fill fill;
};

constexpr ShopPanel kPanels[] = {
    {"PanelGun", plat::Tr("Guns"), "GunBackBtn", "gunsButton", plat::Tr("Guns"), "shop_guns", "GunOpen", "GunClose", BuildGunPanel},
    {"PanelEgg", plat::Tr("Lucky egg"), "EggBackBtn", "eggButton", plat::Tr("Lucky egg"), "shop_egg", "EggOpen", "EggClose", BuildEggPanel},
    {"PanelPowerUp", plat::Tr("Power-ups"), "PowerUpBackBtn", "powerUpsButton", plat::Tr("Power-ups"), "shop_powerups", "PowerUpOpen",
     "PowerUpClose", BuildPowerUpPanel},
};

// Nearly the whole 1280x720 box, its top-left corner under the back control.
constexpr plat::Vec2 kPanelSize{1180.0f, 620.0f};
constexpr plat::Vec2 kPanelOffset{0.0f, -4.0f};
constexpr plat::Vec2 kTileSize{290.0f, 104.0f};
constexpr float kTilePitch = 310.0f;

// A big control along the top of the shop: a teal card with the panel's picture and name.
plat::Button& Tile(plat::Engine& engine, const ShopPanel& panel, int index) {
  const float x = -45.0f + static_cast<float>(index - 1) * kTilePitch;  // between the back control and the wallet
  plat::Image& face = kit::Picture(engine, panel.control, nullptr, UiArt("shop_tile"), Place{Anchor::Top(), {x, 16.0f}, kTileSize});
  face.borders = {90.0f, 90.0f, 90.0f, 90.0f};
  face.borderScale = 0.5f;
  kit::Picture(engine, "icon", &face.gameObject(), UiArt(panel.picture), Place{Anchor::Left(), {14.0f, -6.0f}, {90.0f, 90.0f}})
      .catchPresses = false;
  kit::Text(engine, "caption", &face.gameObject(), panel.caption, kit::TextStyle::ButtonLabel,
            Place{Anchor::Right(), {-14.0f, -6.0f}, {170.0f, 80.0f}});
  return kit::MakeButton(face.gameObject());
}

kit::PanelShell Shell(plat::Engine& engine, const ShopPanel& panel) {
  kit::ShellPlan plan;
  plan.name = panel.name;
  plan.title = panel.title;
  plan.size = kPanelSize;
  plan.offset = kPanelOffset;
  return kit::AddPanelShell(engine, plan);
}

// The panel's back control stands on the screen, exactly over the shop's own back control, so the
// way back stays in one place whatever the screen's shape (on the panel's corner it drifted off it
// on 4:3 and 21:9 screens). It shows and hides with its panel, over the overlay.
plat::Button& BackControl(plat::Engine& engine, const ShopPanel& panel, const Place& shopBack) {
  plat::Button& back = kit::RoundButton(engine, panel.back, nullptr, "icon_back", shopBack);
  back.gameObject().GetComponent<plat::UiRect>()->order = kit::kPanelOrder + 1;
  back.gameObject().SetActive(false);
  return back;
}

}  // namespace

game::ItemsPanelHandler& AddShopPanels(plat::Engine& engine, const Place& shopBack) {
  auto& handler = engine.CreateObject("ItemsPanelHandler").AddComponent<game::ItemsPanelHandler>();
  handler.blackPanel = &kit::PanelOverlay(engine);
  plat::ObjectRef* panels[] = {&handler.PanelGun, &handler.PanelEgg, &handler.PanelPowerUp};
  plat::ObjectRef* backs[] = {&handler.GunBackBtn, &handler.EggBackBtn, &handler.PowerUpBackBtn};
  auto& tiles = engine.CreateObject("TilesUnderPanels").AddComponent<kit::HiddenUnderOverlay>();
  tiles.overlay = handler.blackPanel.Get();
  for (int i = 0; i < 3; ++i) {
    const ShopPanel& panel = kPanels[i];
    const kit::PanelShell shell = Shell(engine, panel);
    panel.fill(engine, *shell.body);
    plat::Button& back = BackControl(engine, panel, shopBack);
    back.OnClick(handler, panel.close);
    *panels[i] = shell.root;
    *backs[i] = &back.gameObject();
    plat::Button& tile = Tile(engine, panel, i);
    tile.OnClick(handler, panel.open);
    tiles.hidden.push_back(&tile.gameObject());
  }
  return handler;
}

}  // namespace scenes::shop
