/*
 * Creates the handler for the hall's panels, then builds the rating, settings, gifts and replays
 * panels in the same three steps: make the shell, store its root in the handler, fill its body.
 * The handler shares one overlay among them and its operations close them. The achievements panel
 * gets the same overlay but closes itself through its own component.
 */
#include "scenes/hall/HallPanels.h"

#include "meta/panels/HallPanelHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "scenes/kit/PanelShell.h"

namespace scenes::hall {

namespace {

// A hall panel with its close control, bound to the handler's close operation.
kit::PanelShell HallPanel(plat::Engine& engine, game::HallPanelHandler& handler, const kit::ShellPlan& plan,
                          const char* close) {
  // The close operation is passed as text, so it must match a name the handler knows; the compiler
  // cannot catch a wrong one.
  const kit::PanelShell shell = kit::AddPanelShell(engine, plan);
  shell.close->OnClick(handler, close);
  return shell;
}

kit::ShellPlan Plan(const char* name, const char* title, plat::Vec2 size, const char* closeName) {
  kit::ShellPlan plan;
  plan.name = name;
  plan.title = title;
  plan.size = size;
  plan.closeName = closeName;
  return plan;
}

}  // namespace

game::HallPanelHandler& AddHallPanels(plat::Engine& engine, plat::GameObject& rateButton, const kit::MenuBasics& basics) {
  // The handler lives on an object of its own, so hiding a panel does not switch it off.
  auto& handler = engine.CreateObject("HallPanelHandler").AddComponent<game::HallPanelHandler>();
  handler.ratebutton = &rateButton;
  // Set before the panels are built, since the achievements panel is given this overlay through
  // the handler further down.
  handler.blackPanel = &kit::PanelOverlay(engine);

  const kit::PanelShell rate = HallPanel(engine, handler, Plan("PanelRate", plat::Tr("Rate us"), {620.0f, 400.0f}, "RateCloseBtn"), "RateClose");
  handler.PanelRate = rate.root;
  FillRatePanel(engine, handler, *rate.body);
  // The row for the save adds 640 - 554 = 86, under the same condition that HasSaveTransfer gives
  // for having that row.
  const float settingHeight = HasSaveTransfer(engine) ? 640.0f : 554.0f;  // room for the language and the save's row
  const kit::PanelShell setting =
      HallPanel(engine, handler, Plan("PanelSetting", plat::Tr("Settings"), {660.0f, settingHeight}, "SettingCloseBtn"), "SettingClose");
  handler.PanelSetting = setting.root;
  FillSettingPanel(engine, *setting.body, basics);
  const kit::PanelShell gifts =
      HallPanel(engine, handler, Plan("PanelFreeCoin", plat::Tr("Gifts"), {680.0f, 470.0f}, "FreeCoinCloseBtn"), "FreeCoinClose");
  handler.PanelFreeCoin = gifts.root;
  FillFreeCoinPanel(engine, *gifts.body);
  const kit::PanelShell replays = HallPanel(
      engine, handler, Plan("PanelReplays", plat::Tr("Replays"), {700.0f, ReplaysPanelHeight(engine)}, "ReplaysCloseBtn"), "ReplaysClose");
  handler.PanelReplays = replays.root;
  FillReplaysPanel(engine, *replays.body);
  AddAchievementsPanel(engine, *handler.blackPanel);
  return handler;
}

}  // namespace scenes::hall
