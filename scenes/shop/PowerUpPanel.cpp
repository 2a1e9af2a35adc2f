#include <string>

#include "core/PowerupTable.h"
#include "meta/powerups/PowerupPurchaser.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/UiSound.h"
#include "scenes/kit/ShortPanel.h"
#include "scenes/kit/Widgets.h"
#include "scenes/shop/ShopContent.h"

namespace scenes::shop {

namespace {

using kit::Place;
using kit::UiArt;
using plat::Anchor;

constexpr plat::Vec2 kCard{300.0f, 356.0f};  // the card art's own shape
// From one card's centre to the next; with cards 300 wide this leaves a gap of 30.
constexpr float kCardPitch = 330.0f;
constexpr int kNotEnoughOrder = kit::kPanelOrder + 2;  // over the open power-up panel

// The stock held: "You have" and the number, out of nine.
plat::Label& Stock(plat::Engine& engine, plat::GameObject& card) {
  plat::GameObject& row = kit::Element(engine, "stock", &card, Place{Anchor::Top(), {0.0f, 262.0f}, {240.0f, 40.0f}});
  plat::Label& have = kit::Text(engine, "have", &row, plat::Tr("You have"), kit::TextStyle::Small, Place{Anchor::Left(), {0.0f, 0.0f}, {110.0f, 40.0f}});
  have.align = plat::TextAlign::Right;
  plat::Label& amount = kit::Text(engine, "amount", &row, "0", kit::TextStyle::Hud, Place{Anchor::Left(), {122.0f, 0.0f}, {44.0f, 40.0f}});
  kit::Text(engine, "most", &row, "/ " + std::to_string(game::PowerupPurchaser::kMaxAmount), kit::TextStyle::Small,
            Place{Anchor::Left(), {168.0f, 2.0f}, {50.0f, 40.0f}})
      .align = plat::TextAlign::Left;
  return amount;
}

// The buy control under the card: a green pill with a coin and the price; once nine are held, a
// gold one that says "FULL" between its two stars (hidden until then).
plat::Button& BuyControl(plat::Engine& engine, plat::GameObject& card, const game::PowerupInfo& look,
                         game::PowerupPurchaser::Card& sold) {
  plat::Image& face = kit::Picture(engine, std::string(look.shopName) + "BuyBtn", &card, UiArt("shop_buy"),
                                   Place{Anchor::Bottom(), {0.0f, 30.0f}, {216.0f, 72.0f}});
  sold.priceText = &kit::Text(engine, "price", &face.gameObject(), "", kit::TextStyle::ButtonLabel,
                              Place{Anchor::Right(), {-26.0f, -4.0f}, {120.0f, 60.0f}});
  plat::Label& full = kit::Text(engine, "full", &face.gameObject(), plat::Tr("FULL"), kit::TextStyle::ButtonLabel,
                                Place{Anchor::Centre(), {0.0f, -4.0f}, {140.0f, 60.0f}});
  full.gameObject().SetActive(false);
  sold.fullText = &full;
  return kit::MakeButton(face.gameObject());
}

// The card of the power-up at table row `row`, in its place from the left, centred as a row.
void PowerupCard(plat::Engine& engine, plat::GameObject& content, game::PowerupPurchaser& purchaser, std::size_t row) {
  const game::PowerupInfo& look = game::PowerupTable::All()[row];
  game::PowerupPurchaser::Card& sold = purchaser.cards[row];
  const float fromCentre = static_cast<float>(look.shopPosition - 1) - static_cast<float>(game::PowerupTable::kCount - 1) / 2.0f;
  plat::GameObject& card = kit::Picture(engine, std::string(look.shopName) + "Card", &content, UiArt("shop_card"),
                                        Place{Anchor::Centre(), {fromCentre * kCardPitch, -24.0f}, kCard}).gameObject();
  kit::Picture(engine, "icon", &card, UiArt(std::string(look.icon)), Place{Anchor::Top(), {0.0f, 50.0f}, {120.0f, 120.0f}}).catchPresses = false;
  kit::Text(engine, "title", &card, std::string(look.shownName), kit::TextStyle::Hud, Place{Anchor::Top(), {0.0f, 184.0f}, {260.0f, 40.0f}});
  kit::Text(engine, "blurb", &card, std::string(look.blurb), kit::TextStyle::Small, Place{Anchor::Top(), {0.0f, 224.0f}, {270.0f, 30.0f}});
  sold.amountText = &Stock(engine, card);
  plat::Button& buy = BuyControl(engine, card, look, sold);
  buy.OnClick([&purchaser, name = std::string(look.shopName)] { purchaser.BuyPowerUp(name); });
  sold.control = &buy;
}

// Coins short of a price: the not-enough panel over the power-ups, with a free-coin video offer.
plat::GameObject& NotEnoughPanel(plat::Engine& engine) {
  kit::ShortPlan plan;
  plan.name = "PowerUpRanOutPanel";
  plan.closeName = "PowerUpRanOutClose";
  plan.order = kNotEnoughOrder;
  plan.freeCoinsName = "PowerUpFreeCoinBtn";
  return kit::ShortPanel(engine, plan);
}

}  // namespace

void BuildPowerUpPanel(plat::Engine& engine, plat::GameObject& content) {
  // The purchaser stands outside the panel: its one-second locks must run on while the panel is closed.
  plat::GameObject& holder = engine.CreateObject("PowerupPurchaser");
  auto& purchaser = holder.AddComponent<game::PowerupPurchaser>();
  purchaser.audioSource = &holder.AddComponent<plat::SoundSource>();
  purchaser.purchaseSfx = "purchase";
  purchaser.maxSprite = UiArt("shop_buy_max");
  purchaser.ranOutPanel = &NotEnoughPanel(engine);
  // Made from the left, as the cards stand.
  for (int position = 1; position <= static_cast<int>(game::PowerupTable::kCount); ++position) {
    PowerupCard(engine, content, purchaser, game::PowerupTable::AtShopPosition(position));
  }
  kit::Text(engine, "hint", &content, plat::Tr("Take them into your runs: up to nine of each."), kit::TextStyle::Small,
            Place{Anchor::Bottom(), {0.0f, -2.0f}, {600.0f, 28.0f}});
}

}  // namespace scenes::shop
