/*
 * Builds the popup for a price beyond the player's coins or ducks. The plan is first translated
 * into a shell plan, and the shell made from it supplies the title, the close control and the
 * dimming. An icon, the advice and, if the plan names one, a free-coins button are then hung on
 * the shell's body, and the caller gets the shell's root.
 */
#include "scenes/kit/ShortPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "scenes/kit/Widgets.h"
#include "services/RanOutOfCoinAds.h"

namespace scenes::kit {

using plat::Anchor;

namespace {

// Where to find more, and what for.
const char* Advice(const ShortPlan& plan) {
  if (plan.unlocking) {
    return plan.ducks ? plat::Tr("Collect more ducks in the stages\nand come back to unlock this one.")
                      : plat::Tr("Collect more coins in the stages\nand come back to unlock this one.");
  }
  return plan.ducks ? plat::Tr("Collect more ducks in the stages\nand come back for this one.")
                    : plat::Tr("Collect more coins in the stages\nand come back for this one.");
}

}  // namespace

plat::GameObject& ShortPanel(plat::Engine& engine, const ShortPlan& plan) {
  const bool offersCoins = !plan.freeCoinsName.empty();
  ShellPlan shellPlan;
  shellPlan.name = plan.name;
  shellPlan.title = plan.ducks ? plat::Tr("Not enough ducks") : plat::Tr("Not enough coins");
  // The body is 40 units taller when the video button has to stand below the advice.
  shellPlan.size = {560.0f, offersCoins ? 330.0f : 290.0f};
  shellPlan.order = plan.order;
  shellPlan.openCue = "not_enough";
  shellPlan.closeName = plan.closeName.empty() ? plan.name + "Close" : plan.closeName;
  shellPlan.ownDim = palette::kDim.a;
  const PanelShell shell = AddPanelShell(engine, shellPlan);
  HideOnClose(engine, shell);

  Picture(engine, "icon", shell.body, UiArt(plan.ducks ? "icon_duck" : "icon_coin"),
          Place{Anchor::Top(), {0.0f, 0.0f}, {72.0f, 72.0f}});
  Text(engine, "text", shell.body, Advice(plan),
       TextStyle::Body, Place{Anchor::Top(), {0.0f, 80.0f}, {480.0f, 70.0f}});
  if (offersCoins) {
    plat::Button& video = WideButton(engine, plan.freeCoinsName, shell.body, plat::Tr("Free coins"), ButtonColor::Green,
                                     Place{Anchor::Bottom(), {0.0f, 0.0f}, {230.0f, 64.0f}}, "icon_video");
    // The component lives on the button's own object, so the plain pointer it keeps to the button
    // shares that object's life. Its handler is bound by name, as a string the compiler cannot
    // check.
    auto& freeCoins = video.gameObject().AddComponent<game::RanOutOfCoinAds>();
    freeCoins.freeCoinAds = &video;
    video.OnClick(freeCoins, "getFreeCoin");
  }
  return *shell.root;
}

}  // namespace scenes::kit
