#pragma once

#include <string>

namespace plat {
class Engine;
class GameObject;
class Label;
}  // namespace plat

namespace game {
class MissionManager;
class RanOutPanel;
class PauseTheGame;
class PowerupManager;
class SlowDownTime;
}  // namespace game

namespace scenes {

// What a run scene's power-ups, time keeper, pause, ran-out and finish panels and mission board
// hang on: objects the stage builder makes first.
struct RunPanelsHost {
  plat::GameObject* fish = nullptr;        // tagged "Player": the shield goes on it
  plat::GameObject* camera = nullptr;      // the camera that draws the world: the pause blur goes on it
  plat::GameObject* fade = nullptr;        // the scene's fade to black
  plat::GameObject* music = nullptr;       // the music object with "Audio_hall_out"
  std::string stageText;                   // what the finish panel's replay control passes
};

// Everything of a run's panels, in one call from the stage builder, after its own objects: the
// shield on the fish, the time-scale keeper, the power-up controls, the pause control and panel
// with the three run missions, both ran-out panels and the not-enough-coins panel, the finish
// panel and the mission popup. It also hands the health bar (tagged "Healthbar") its two ran-out
// panels.
void AddRunPanels(plat::Engine& engine, const RunPanelsHost& host);

// The pieces, for scenes and tests that need only some of them.
plat::GameObject& AddPlayerShield(plat::Engine& engine, plat::GameObject& fish);
// The object tagged "TimeScaleManager": the keeper, and the TimeScaleManager (switched off) whose
// TimeScale the fish's speed-up writes; the fish is pointed at it.
game::SlowDownTime& AddTimeKeeper(plat::Engine& engine, plat::GameObject* fish);
game::PowerupManager& AddPowerupControls(plat::Engine& engine);

// The pause control and panel (the camera gets its blur, the back key and the map control their
// parts); the missions are listed on the panel.
game::PauseTheGame& AddPausePanel(plat::Engine& engine, const RunPanelsHost& host, game::SlowDownTime& keeper,
                                  game::MissionManager& missions);
// The finish panel (hidden) with its results and controls.
plat::GameObject& AddFinishPanel(plat::Engine& engine, const RunPanelsHost& host);
// The buy and free ran-out panels and the not-enough-coins panel, all hidden; declining opens
// `finishPanel`.
struct RanOutPanels {
  game::RanOutPanel* buy = nullptr;
  game::RanOutPanel* free = nullptr;
};
RanOutPanels AddRanOutPanels(plat::Engine& engine, plat::GameObject& finishPanel);

// The achievement popup and the MissionManager that fills it. In a run (`isGameplay`) the
// manager also lists its missions on the pause panel, which the run builds and hands over with
// AddRunPanels; the hall and the shop call this alone, last in their build (a scene without a
// sound source tagged "AudioMan" gets one).
// Where the goal popup slides in: from the top edge (a run, the hall), or as a slim strip at the
// foot (the shop, whose top holds its tab captions and panel titles).
enum class MissionBoardPlace { Top, Foot };
game::MissionManager& AddMissionBoard(plat::Engine& engine, bool isGameplay, MissionBoardPlace place = MissionBoardPlace::Top);

}  // namespace scenes
