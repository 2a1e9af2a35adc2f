/*
 * Builds the three steps of the rating panel as layers over the same body: the question, the
 * request to rate and the thanks. The first is left active and the others are hidden; the buttons
 * call the handler, which holds the three layers and so can move from one to the next. The second
 * and third steps each carry two alternative parts, "gift" and "rated", for a reward still to be
 * had and one already paid.
 */
#include <string>

#include "meta/panels/HallPanelHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "scenes/hall/HallPanels.h"
#include "scenes/kit/UiSound.h"
#include "scenes/kit/Widgets.h"

namespace scenes::hall {

namespace {

using kit::ButtonColor;
using kit::Place;
using kit::UiArt;
using plat::Anchor;

constexpr plat::Vec2 kButtonSize{220.0f, 64.0f};

// Centred at x and raised 6 from the bottom. A pair at -130 and 130 covers -240 to -20 and 20 to
// 240, which leaves 40 between the two.
Place ButtonAt(float x) { return {Anchor::Bottom(), {x, -6.0f}, kButtonSize}; }

// A step of the panel, or a part of a step shown or hidden as a whole (the gift, or what stands
// instead once it is paid): it covers what holds it.
plat::GameObject& Layer(plat::Engine& engine, plat::GameObject& holder, const char* name) {
  // Stretching with no offset and no size change gives the layer its holder's full area, so
  // positions inside it read as if they were set on the body itself.
  return kit::Element(engine, name, &holder, Place{Anchor::Stretch(), {}, {}});
}

// The picture lets presses through, as it is there just to be looked at.
void Decoration(plat::Engine& engine, plat::GameObject& step, const char* art, plat::Vec2 size, float y) {
  kit::Picture(engine, "picture", &step, UiArt(art), Place{Anchor::Top(), {0.0f, y}, size}).catchPresses = false;
}

// The height of 70 is meant for two lines of body text, as most callers break theirs with a
// newline.
void Line(plat::Engine& engine, plat::GameObject& step, const std::string& text, float y) {
  kit::Text(engine, "text", &step, text, kit::TextStyle::Body, Place{Anchor::Top(), {0.0f, y}, {540.0f, 70.0f}});
}

// The reward as it will be paid: a coin and a duck with their amounts.
void RewardRow(plat::Engine& engine, plat::GameObject& step, float y) {
  plat::GameObject& row = kit::Element(engine, "reward", &step, Place{Anchor::Top(), {0.0f, y}, {420.0f, 64.0f}});
  // The amounts come from the handler's own constants, so a changed reward shows here without a
  // second edit. For the coin at x -110, the icon covers -200 to -140 and the amount is centred at
  // -82; the duck's pair mirrors the offsets around 110, and both stay inside the 420 wide row.
  const struct {
    const char* icon;
    int amount;
    float x;
  } parts[] = {{"icon_coin", game::HallPanelHandler::kRateCoins, -110.0f}, {"icon_duck", game::HallPanelHandler::kRateDucks, 110.0f}};
  for (const auto& part : parts) {
    kit::Picture(engine, "icon", &row, UiArt(part.icon), Place{Anchor::Centre(), {part.x - 60.0f, 0.0f}, {60.0f, 60.0f}})
        .catchPresses = false;
    kit::Text(engine, "amount", &row, "+" + std::to_string(part.amount), kit::TextStyle::BigNumber,
              Place{Anchor::Centre(), {part.x + 28.0f, 0.0f}, {120.0f, 60.0f}});
  }
}

}  // namespace

void FillRatePanel(plat::Engine& engine, game::HallPanelHandler& handler, plat::GameObject& body) {
  plat::GameObject& ask = Layer(engine, body, "Rate1");
  Decoration(engine, ask, "hall_rate_heart", {120.0f, 110.0f}, 4.0f);
  Line(engine, ask, plat::Tr("Are you enjoying Driftscale?"), 132.0f);
  kit::WideButton(engine, "RateNotReallyBtn", &ask, plat::Tr("Not really"), ButtonColor::Orange, ButtonAt(-130.0f))
      .OnClick(handler, "RateClose");
  kit::WideButton(engine, "RateYesBtn", &ask, plat::Tr("Yes!"), ButtonColor::Green, ButtonAt(130.0f), "icon_check")
      .OnClick(handler, "RateStep1Yes");

  plat::GameObject& rate = Layer(engine, body, "Rate2");
  Decoration(engine, rate, "hall_rate_stars", {330.0f, 80.0f}, 0.0f);
  // This layer and "rated" fill the same space and both are left active here. The handler is given
  // the three steps but not these parts, so whatever chooses between them has to find them by
  // name; the third step repeats the same two names.
  plat::GameObject& promise = Layer(engine, rate, "gift");
  Line(engine, promise, "Give us five stars in the store\nand get a thank-you gift!", 88.0f);
  RewardRow(engine, promise, 164.0f);
  Line(engine, Layer(engine, rate, "rated"), "Thank you for rating us!\nYou can change your stars in the store.", 110.0f);
  kit::WideButton(engine, "RateLaterBtn", &rate, "Later", ButtonColor::Orange, ButtonAt(-130.0f))
      .OnClick(handler, "RateClose");
  plat::Button& sure = kit::WideButton(engine, "RateSureBtn", &rate, "Rate", ButtonColor::Green, ButtonAt(130.0f), "icon_rate");
  sure.OnClick(handler, "RateStep2Sure");
  // A second action on the same button, meant to run beside the handler's step: the press also
  // plays the purchase sound.
  sure.OnClick([&engine] { kit::PlayUiSound(engine, "purchase"); });
  // Hidden once it is filled, so the panel opens on the question.
  rate.SetActive(false);

  plat::GameObject& thanks = Layer(engine, body, "Rate3");
  kit::Text(engine, "thanks", &thanks, "Thank you!", kit::TextStyle::BigNumber, Place{Anchor::Top(), {0.0f, 16.0f}, {540.0f, 64.0f}});
  plat::GameObject& gift = Layer(engine, thanks, "gift");
  Line(engine, gift, "Your gift is in your wallet.", 88.0f);
  RewardRow(engine, gift, 168.0f);
  Line(engine, Layer(engine, thanks, "rated"), "Your gift came with your first rating.", 110.0f);
  kit::WideButton(engine, "RateOkBtn", &thanks, plat::Tr("OK"), ButtonColor::Green, ButtonAt(0.0f)).OnClick(handler, "RateClose");
  thanks.SetActive(false);

  // The handler keeps plain pointers to the layers; they stay valid as long as the panel's body
  // keeps its children.
  handler.Rate1 = &ask;
  handler.Rate2 = &rate;
  handler.Rate3 = &thanks;
}

}  // namespace scenes::hall
