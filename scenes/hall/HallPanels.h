#pragma once

namespace plat {
class Engine;
class GameObject;
}  // namespace plat

namespace game {
class AchievementsPanel;
class HallPanelHandler;
class ReplaysPanel;
}  // namespace game

namespace scenes::kit {
struct MenuBasics;
}

namespace scenes::hall {

// The hall's panels over the shared overlay, all hidden: rating (three steps), settings (with the
// tutorial and credits pages, the two web links and, where the device hands files over, the save's
// export and import), gifts (the free-coin videos and the redeem field) and replays (the kept
// runs to watch and, on the page, to export and import). `rateButton` is the
// hall's control that opens the rate panel; the handler hides it once the game is rated. An import
// opens the hall anew through the fade and music of `basics`.
game::HallPanelHandler& AddHallPanels(plat::Engine& engine, plat::GameObject& rateButton, const kit::MenuBasics& basics);

// The achievements panel (tag "AchievementsPanel"), hidden: the 44 goals in a list that scrolls,
// opened by the game-service handler where the game is its own game service.
game::AchievementsPanel& AddAchievementsPanel(plat::Engine& engine, plat::GameObject& overlay);

// The parts, each filling its panel and wiring it to the handler.
void FillRatePanel(plat::Engine& engine, game::HallPanelHandler& handler, plat::GameObject& body);
void FillSettingPanel(plat::Engine& engine, plat::GameObject& body, const kit::MenuBasics& basics);
// Whether the settings panel has the save's export and import (the device must hand files over).
bool HasSaveTransfer(plat::Engine& engine);
void FillFreeCoinPanel(plat::Engine& engine, plat::GameObject& body);
// The replays panel's rows, its speeds and, where the device hands files over, its import.
game::ReplaysPanel& FillReplaysPanel(plat::Engine& engine, plat::GameObject& body);
float ReplaysPanelHeight(plat::Engine& engine);

}  // namespace scenes::hall
