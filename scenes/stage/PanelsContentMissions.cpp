#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/UiRect.h"
#include "run/missions/MissionManager.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/Widgets.h"
#include "scenes/stage/PanelsContent.h"

namespace scenes {
namespace {

using plat::Anchor;
using namespace kit;

constexpr int kPopupOrder = kPanelOrder + 3;  // over every panel, the not-enough ones and the finish panel included
constexpr float kHiddenY = -180.0f;
constexpr float kShownY = 44.0f;  // the title ribbon pokes out above it

// The popup's box and the room its text has in it: under the title ribbon, which reaches 26 units
// into the box, with the same margin above and below two lines of body text.
constexpr plat::Vec2 kBoardSize{540.0f, 118.0f};
constexpr float kTextTop = 26.0f;
constexpr float kTextBottom = 12.0f;
constexpr plat::Vec2 kTextPlace{0.0f, (kTextTop - kTextBottom) * 0.5f};
constexpr float kTextHeight = kBoardSize.y - kTextTop - kTextBottom;

plat::Label& PopupText(plat::Engine& engine, plat::GameObject& board, const char* name, float x, float width) {
  plat::Label& label = Text(engine, name, &board, "", TextStyle::Body, {Anchor::Left(), {x, kTextPlace.y}, {width, kTextHeight}});
  label.gameObject().GetComponent<plat::UiRect>()->pivot = {0.0f, 0.5f};
  label.align = plat::TextAlign::Left;
  return label;
}

// Slides down from above the screen, stays a moment and slides back up. Real time, so that it also
// plays over a stopped game.
void AnimateIn(plat::GameObject& board) {
  auto& rect = *board.GetComponent<plat::UiRect>();
  auto& animator = board.AddComponent<plat::Animator>();
  animator.realTime = true;
  animator.AddState("animateIn")
      .Track(plat::OffsetOf(rect), {{0.0, {0.0f, kHiddenY}},
                                    {0.35, {0.0f, kShownY + 6.0f}},
                                    {0.45, {0.0f, kShownY}},
                                    {2.9, {0.0f, kShownY}},
                                    {3.3, {0.0f, kHiddenY}}})
      .Track(plat::ScaleOf(board), {{0.35, {1.0f, 1.0f}}, {0.42, {1.05f, 0.95f}}, {0.5, {1.0f, 1.0f}}});
}

// The popup only tells: presses go through it, its ribbon and its icon to the controls beneath (in
// the shop it comes down over the panel tiles).
void LetPressesThrough(plat::GameObject& element) {
  if (auto* image = element.GetComponent<plat::Image>()) image->catchPresses = false;
  for (plat::GameObject* child : element.Children()) LetPressesThrough(*child);
}

// The shared sound source the achievement sound plays on; a menu scene without one gets one.
void EnsureAudioMan(plat::Engine& engine) {
  if (engine.FindWithTag("AudioMan", true) != nullptr) return;
  plat::GameObject& sound = engine.CreateObject("AudioMan");
  sound.SetTag("AudioMan");
  sound.AddComponent<plat::SoundSource>();
}

}  // namespace

game::MissionManager& AddMissionBoard(plat::Engine& engine, bool isGameplay) {
  EnsureAudioMan(engine);
  plat::GameObject& board = Panel(engine, "achievementBoard", nullptr, {Anchor::Top(), {0.0f, kHiddenY}, kBoardSize},
                                  "Goal reached!");
  board.GetComponent<plat::UiRect>()->order = kPopupOrder;
  board.GetComponent<plat::UiRect>()->pivot = {0.5f, 0.0f};
  AnimateIn(board);

  auto& missions = board.AddComponent<game::MissionManager>();
  missions.isGameplay = isGameplay;
  missions.achievementSFX = "achievement";
  missions.achievementBoard = &board;
  missions.missionImg = &Picture(engine, "icon", &board, "", {Anchor::Left(), {30.0f, kTextPlace.y}, {72.0f, 60.0f}}).gameObject();
  missions.missionTextImg = &PopupText(engine, board, "textImg", 118.0f, 390.0f);
  missions.missionTextImgMultiline = &PopupText(engine, board, "textImgMultiline", 118.0f, 390.0f);
  missions.missionText = &Text(engine, "text", &board, "", TextStyle::Body, {Anchor::Centre(), kTextPlace, {480.0f, kTextHeight}});
  missions.missionTextMultiline = &Text(engine, "textMultiline", &board, "", TextStyle::Body,
                                        {Anchor::Centre(), kTextPlace, {480.0f, kTextHeight}});
  LetPressesThrough(board);
  missions.trophySprite = UiArt("icon_trophy");
  missions.rocketSprite = UiArt("icon_rocket");
  missions.fishSprite = "art/fish/fishyboy_body";
  missions.coinSprite = UiArt("icon_coin");
  missions.plasmashooterSprite = "art/weapon/gun1";
  missions.mangoshooterSprite = "art/weapon/gun2";
  missions.grandpateethSprite = "art/weapon/gun3";
  missions.redgunSprite = "art/weapon/gun4";
  return missions;
}

}  // namespace scenes
