/*
 * Builds hidden panels in two layouts, chosen by ownDim: with a cover, the cover is the root and
 * the panel its child; without one, the panel is its own root. The order of the build matters:
 * PopIn puts an animator on the root, the out-animation adds a second state to that animator, and
 * the root is hidden last. The scene's shared overlay gets its own pair of fades at the first
 * request.
 */
#include "scenes/kit/PanelShell.h"

#include "meta/panels/PanelPair.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/kit/PopIn.h"
#include "scenes/kit/UiSound.h"
#include "scenes/kit/Widgets.h"

namespace scenes::kit {
namespace {

using plat::Anchor;

constexpr double kOutSeconds = 0.3;  // well inside the half second before a closed panel is hidden
constexpr double kOverlayInSeconds = 0.2;
constexpr float kRibbonRoom = 44.0f;  // the ribbon hangs over the top edge; the body starts below it
constexpr float kMargin = 30.0f;

// PopIn must already have put the animator on root. The state and its sound belong to root but the
// scale moves only panel, so a cover stays full size while its panel shrinks.
void AddOutAnimation(plat::GameObject& root, plat::GameObject& panel, const std::string& cue) {
  auto* animator = root.GetComponent<plat::Animator>();
  animator->AddState(std::string(game::PanelPair::kPanelOut))
      .Track(plat::ScaleOf(panel), {{0.0, {1.0f, 1.0f}}, {0.1, {1.05f, 1.05f}}, {kOutSeconds, {0.0f, 0.0f}}})
      .At(0.0, {&root, [&engine = root.engine(), cue] { PlayUiSound(engine, cue); }});
}

plat::Button& CloseControl(plat::Engine& engine, plat::GameObject& panel, const ShellPlan& plan) {
  return RoundButton(engine, plan.closeName, &panel, "icon_close", Place{Anchor::TopRight(), {22.0f, -22.0f}, {72.0f, 76.0f}});
}

}  // namespace

PanelShell AddPanelShell(plat::Engine& engine, const ShellPlan& plan) {
  PanelShell shell;
  const bool covered = plan.ownDim > 0.0f;
  plat::Image* cover = covered ? &ScreenCover(engine, plan.name, {0.0f, 0.0f, 0.0f, plan.ownDim}, plan.order) : nullptr;
  const Place place{Anchor::Centre(), plan.offset, plan.size};
  shell.panel = covered ? &Panel(engine, "panel", &cover->gameObject(), place, plan.title)
                        : &Panel(engine, plan.name, nullptr, place, plan.title);
  shell.root = covered ? &cover->gameObject() : shell.panel;
  if (!covered) shell.panel->GetComponent<plat::UiRect>()->order = plan.order;

  const float top = plan.title.empty() ? kMargin : kRibbonRoom;
  // The stretched size is the panel's less the insets, and the offset shifts it down to make them
  // uneven. A titled 640x400 panel gets a 580x326 body moved down 7, so 44 units stay free above
  // and 30 below.
  shell.body = &Element(engine, "body", shell.panel,
                        Place{Anchor::Stretch(), {0.0f, (top - kMargin) * 0.5f}, {-2.0f * kMargin, -(top + kMargin)}});
  if (!plan.closeName.empty()) shell.close = &CloseControl(engine, *shell.panel, plan);

  if (covered) {
    PopIn(*cover, *shell.panel, plan.openCue, plan.ownDim);
  } else {
    PopIn(*shell.panel, plan.openCue);
  }
  AddOutAnimation(*shell.root, *shell.panel, plan.closeCue);
  shell.root->SetActive(false);
  return shell;
}

void HideOnClose(plat::Engine& engine, const PanelShell& shell) {
  // Needs a shell planned with a closeName, as close is null otherwise. The root pointer is
  // copied, so the shell itself may go away.
  shell.close->OnClick([&engine, root = shell.root] {
    PlayUiSound(engine, "panel_close");
    root->SetActive(false);
  });
}

plat::GameObject& PanelOverlay(plat::Engine& engine) {
  plat::GameObject& overlay = *engine.FindWithTag("blackPanel", true);
  if (overlay.GetComponent<plat::Animator>() != nullptr) return overlay;
  auto& dimmer = *overlay.GetComponent<plat::Image>();
  // Read before any fade runs, so both fades use the darkness the scene gave the overlay.
  const float dim = dimmer.color.a;
  auto& animator = overlay.AddComponent<plat::Animator>();
  animator.realTime = true;
  animator.AddState("blackPanelAnimIn").Track(plat::AlphaOf(dimmer), {{0.0, 0.0f}, {kOverlayInSeconds, dim}});
  animator.AddState(std::string(game::PanelPair::kOverlayOut)).Track(plat::AlphaOf(dimmer), {{0.0, dim}, {kOutSeconds, 0.0f}});
  animator.defaultState = "blackPanelAnimIn";
  return overlay;
}

}  // namespace scenes::kit
