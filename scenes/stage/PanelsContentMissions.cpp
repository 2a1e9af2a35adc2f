#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/text/Tr.h"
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
// Where the popup slides in and how its text sits in it.
struct BoardLayout {
  plat::Anchor anchor;
  plat::Vec2 pivot;
  float hiddenY;
  float shownY;
  plat::Vec2 size;
  float textX;      // from the box's left, for the texts beside the icon
  float textTop;    // room kept above and below the text
  float textBottom;
  TextStyle style;
  bool ribbon;      // the title on a ribbon over the box; else written in the box before the text
};

// From the top edge: the title ribbon pokes out above the box, which holds two lines of body text
// under the ribbon's 26 units and the same margin below.
constexpr BoardLayout kFromTheTop{Anchor::Top(), {0.5f, 0.0f}, -180.0f, 44.0f, {540.0f, 118.0f}, 118.0f, 26.0f, 12.0f,
                                  TextStyle::Body, true};
// From the foot: a slim strip under every panel, its title beside the icon, so that it covers no
// tab caption, panel title or control.
constexpr BoardLayout kFromTheFoot{Anchor::Bottom(), {0.5f, 1.0f}, 80.0f, 0.0f, {720.0f, 56.0f}, 300.0f, 1.0f, 9.0f,
                                   TextStyle::Small, false};

float TextHeight(const BoardLayout& layout) { return layout.size.y - layout.textTop - layout.textBottom; }
plat::Vec2 TextPlace(const BoardLayout& layout) { return {0.0f, (layout.textTop - layout.textBottom) * 0.5f}; }

plat::Label& PopupText(plat::Engine& engine, plat::GameObject& board, const BoardLayout& layout, const char* name) {
  const float width = layout.size.x - layout.textX - 30.0f;
  plat::Label& label = Text(engine, name, &board, "", layout.style,
                            {Anchor::Left(), {layout.textX, TextPlace(layout).y}, {width, TextHeight(layout)}});
  label.gameObject().GetComponent<plat::UiRect>()->pivot = {0.0f, 0.5f};
  label.align = plat::TextAlign::Left;
  return label;
}

// Slides in from beyond its edge of the screen, stays a moment and slides back. Real time, so that
// it also plays over a stopped game.
void AnimateIn(plat::GameObject& board, const BoardLayout& layout) {
  auto& rect = *board.GetComponent<plat::UiRect>();
  auto& animator = board.AddComponent<plat::Animator>();
  animator.realTime = true;
  const float overshoot = layout.shownY > layout.hiddenY ? 6.0f : -6.0f;
  animator.AddState("animateIn")
      .Track(plat::OffsetOf(rect), {{0.0, {0.0f, layout.hiddenY}},
                                    {0.35, {0.0f, layout.shownY + overshoot}},
                                    {0.45, {0.0f, layout.shownY}},
                                    {2.9, {0.0f, layout.shownY}},
                                    {3.3, {0.0f, layout.hiddenY}}})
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

game::MissionManager& AddMissionBoard(plat::Engine& engine, bool isGameplay, MissionBoardPlace place) {
  EnsureAudioMan(engine);
  const BoardLayout& layout = place == MissionBoardPlace::Foot ? kFromTheFoot : kFromTheTop;
  plat::GameObject& board = Panel(engine, "achievementBoard", nullptr, {layout.anchor, {0.0f, layout.hiddenY}, layout.size},
                                  layout.ribbon ? plat::Tr("Goal reached!") : "");
  board.GetComponent<plat::UiRect>()->order = kPopupOrder;
  board.GetComponent<plat::UiRect>()->pivot = layout.pivot;
  AnimateIn(board, layout);
  if (!layout.ribbon) {
    plat::Label& title = Text(engine, "title", &board, plat::Tr("Goal reached!"), TextStyle::Hud, {Anchor::Left(), {96.0f, 0.0f}, {190.0f, 40.0f}});
    title.gameObject().GetComponent<plat::UiRect>()->pivot = {0.0f, 0.5f};
    title.align = plat::TextAlign::Left;
  }

  auto& missions = board.AddComponent<game::MissionManager>();
  missions.isGameplay = isGameplay;
  missions.achievementSFX = "achievement";
  missions.achievementBoard = &board;
  const float iconHeight = std::min(60.0f, TextHeight(layout) - 4.0f);
  missions.missionImg = &Picture(engine, "icon", &board, "", {Anchor::Left(), {30.0f, TextPlace(layout).y}, {iconHeight * 1.2f, iconHeight}}).gameObject();
  missions.missionTextImg = &PopupText(engine, board, layout, "textImg");
  missions.missionTextImgMultiline = &PopupText(engine, board, layout, "textImgMultiline");
  const plat::Vec2 textSize{layout.size.x - 60.0f, TextHeight(layout)};
  missions.missionText = &Text(engine, "text", &board, "", layout.style, {Anchor::Centre(), TextPlace(layout), textSize});
  missions.missionTextMultiline = &Text(engine, "textMultiline", &board, "", layout.style, {Anchor::Centre(), TextPlace(layout), textSize});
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
