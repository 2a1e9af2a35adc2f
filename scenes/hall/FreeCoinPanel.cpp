/*
 * Fills the gifts panel with two video offers side by side and a row for redeeming a code below
 * them. The work behind the controls lies in components placed here: a RanOutOfCoinAds on each
 * Watch button and one RedeemCode on the redeem row. The layout code gives them the widgets they
 * act on and binds the controls to their operations by name.
 */
#include <string>

#include "meta/panels/RedeemCode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/TextInput.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/hall/HallPanels.h"
#include "scenes/kit/Widgets.h"
#include "services/RanOutOfCoinAds.h"

namespace scenes::hall {

namespace {

using kit::ButtonColor;
using kit::Place;
using kit::UiArt;
using plat::Anchor;

constexpr std::size_t kLongestCode = 24;  // the codes are 14 to 16 characters

// One video offer: what it would give, and the control that asks for the video (it switches
// itself off, as no video ever comes).
void VideoOffer(plat::Engine& engine, plat::GameObject& body, const char* name, const char* icon, const char* caption,
                float x, bool ducks) {
  // Cards 280 wide centred at -150 and 150 cover -290 to -10 and 10 to 290: a gap of 20, and 580
  // in all, the same width as the redeem row.
  plat::GameObject& card = kit::Element(engine, name, &body, Place{Anchor::Top(), {x, 0.0f}, {280.0f, 200.0f}});
  plat::Image& plate = kit::Picture(engine, "plate", &card, UiArt("panel"), Place{Anchor::Stretch(), {}, {}});
  plate.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  plate.borderScale = 0.3f;
  plate.color = {0.96f, 0.9f, 0.76f, 1.0f};
  kit::Picture(engine, "icon", &card, UiArt(icon), Place{Anchor::Top(), {0.0f, 12.0f}, {60.0f, 60.0f}}).catchPresses = false;
  kit::Text(engine, "caption", &card, caption, kit::TextStyle::Body, Place{Anchor::Top(), {0.0f, 76.0f}, {260.0f, 30.0f}});
  plat::Button& watch = kit::WideButton(engine, std::string(name) + "Btn", &card, plat::Tr("Watch"), ButtonColor::Green,
                                        Place{Anchor::Bottom(), {0.0f, -14.0f}, {200.0f, 60.0f}}, "icon_video");
  // The component sits on the button's own object, so each offer has its own state and switching
  // one off leaves the other as it is.
  auto& offer = watch.gameObject().AddComponent<game::RanOutOfCoinAds>();
  offer.freeCoinAds = &watch;
  offer.isFreeCoinHall = true;
  // The operation is bound by its name as text, which the compiler does not check; renaming it in
  // RanOutOfCoinAds means changing it here as well.
  watch.OnClick(offer, ducks ? "getFreeDucks" : "getFreeCoin");
}

// The code field: a white pill that takes the typed code.
plat::TextInput& CodeField(plat::Engine& engine, plat::GameObject& parent) {
  plat::Image& face = kit::Picture(engine, "codeInputField", &parent, UiArt("panel"), Place{Anchor::Left(), {0.0f, 0.0f}, {370.0f, 62.0f}});
  face.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  face.borderScale = 0.3f;
  face.color = {1.0f, 1.0f, 1.0f, 1.0f};
  auto& field = face.gameObject().AddComponent<plat::TextInput>();
  field.placeholder = plat::Tr("Type a code");
  field.maxLength = kLongestCode;
  // The text stretches with the pill but is 36 narrower: 370 - 36 = 334, which keeps it 18 away
  // from the rounded ends on both sides.
  kit::Text(engine, "text", &face.gameObject(), "", kit::TextStyle::Body, Place{Anchor::Stretch(), {}, {-36.0f, 0.0f}});
  return field;
}

// The line for the code is 580 wide: the field takes 370 at the left and the button 190 at the
// right, with 20 between them.
void RedeemRow(plat::Engine& engine, plat::GameObject& body) {
  plat::GameObject& row = kit::Element(engine, "redeem", &body, Place{Anchor::Bottom(), {0.0f, -44.0f}, {580.0f, 130.0f}});
  auto& redeem = row.AddComponent<game::RedeemCode>();
  kit::Picture(engine, "gift", &row, UiArt("icon_gift"), Place{Anchor::TopLeft(), {0.0f, -6.0f}, {44.0f, 44.0f}}).catchPresses = false;
  plat::Label& ask = kit::Text(engine, "ask", &row, plat::Tr("Have a code?"), kit::TextStyle::Body, Place{Anchor::TopLeft(), {54.0f, 0.0f}, {300.0f, 34.0f}});
  ask.align = plat::TextAlign::Left;
  plat::GameObject& line = kit::Element(engine, "entry", &row, Place{Anchor::Top(), {0.0f, 44.0f}, {580.0f, 62.0f}});
  redeem.codeInputField = &CodeField(engine, line);
  // Submitting from the field runs the same operation as the Redeem button. The captured reference
  // names the component, not a local object, so it holds after this function returns for as long
  // as the row's component lives.
  redeem.codeInputField->OnSubmit([&redeem] { redeem.RedeemTheCode(); });
  kit::WideButton(engine, "RedeemBtn", &line, plat::Tr("Redeem"), ButtonColor::Orange, Place{Anchor::Right(), {0.0f, 0.0f}, {190.0f, 64.0f}})
      .OnClick(redeem, "RedeemTheCode");
  // Placed 14 below the row's lower edge, it covers 116 to 144 from the row's top, 10 under the
  // entry line that ends at 106.
  redeem.codeStatus = &kit::Text(engine, "codeStatus", &row, "", kit::TextStyle::Small, Place{Anchor::Bottom(), {0.0f, 14.0f}, {580.0f, 28.0f}});
}

}  // namespace

void FillFreeCoinPanel(plat::Engine& engine, plat::GameObject& body) {
  VideoOffer(engine, body, "freeCoins", "icon_coin", plat::Tr("Free coins"), -150.0f, false);
  VideoOffer(engine, body, "freeDucks", "icon_duck", plat::Tr("Free ducks"), 150.0f, true);
  RedeemRow(engine, body);
}

}  // namespace scenes::hall
