/*
 * Builds the achievements panel: a shell with a title and close control, a summary line and a
 * scrolling list with a card for every entry of MissionTable. AddAchievementsPanel creates the
 * component first, because GoalList pushes the card rows straight into it while building the list.
 * What is fixed about a goal (icon, text, reward) is set here; the progress label and the two
 * state marks are left blank or undecided and handed over through the rows. Positions count
 * downwards, so a larger y is lower on the screen.
 */
#include <cctype>
#include <string>

#include "core/MissionTable.h"
#include "meta/panels/AchievementsPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/text/Tr.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/ScrollArea.h"
#include "platform/present/ui/UiRect.h"
#include "scenes/hall/HallPanels.h"
#include "scenes/kit/PanelShell.h"
#include "scenes/kit/Widgets.h"

namespace scenes::hall {

namespace {

using game::MissionIcon;
using kit::Place;
using kit::UiArt;
using plat::Anchor;
using plat::Vec2;

// Narrow enough that its close mark, at its top right corner, stays clear of the wallet.
constexpr Vec2 kPanelSize{800.0f, 620.0f};
constexpr float kListWidth = 720.0f;
constexpr float kListHeight = 470.0f;
// 720 - 30 = 690: the 12 wide track takes the right edge of the window, and 18 stay free between
// it and the cards.
constexpr float kCardWidth = kListWidth - 30.0f;  // clear of the track
constexpr float kTextLeft = 104.0f;
constexpr float kCoinRight = 190.0f;  // the reward's coin, from the card's right
constexpr float kCoinSize = 44.0f;
// What is left for the text between the icon and the coin: 690 - 190 - 44 - 8 - 104 = 344, where
// the 8 is the gap before the coin. Moving the coin or the text's left edge changes this width by
// itself.
constexpr float kTextWidth = kCardWidth - kCoinRight - kCoinSize - 8.0f - kTextLeft;
constexpr float kRowHeight = 86.0f;
// From the top of one card to the top of the next, so the gap between cards is 96 - 86 = 10.
constexpr float kRowPitch = 96.0f;
constexpr float kTrackWidth = 12.0f;
constexpr float kThumbHeight = 80.0f;

// The picture beside a goal: the popup's icon, or for the goals the popup shows without one, the
// boss (enemies beaten) and the shield (power-ups used).
std::string IconOf(const game::Mission& mission) {
  switch (mission.icon) {
    case MissionIcon::Trophy: return UiArt("icon_trophy");
    case MissionIcon::Rocket: return UiArt("icon_rocket");
    case MissionIcon::Fish: return "art/fish/fishyboy_body";
    case MissionIcon::Coin: return UiArt("icon_coin");
    case MissionIcon::MangoShooter: return "art/weapon/gun2";
    case MissionIcon::PlasmaShooter: return "art/weapon/gun1";
    case MissionIcon::GrandpaTeeth: return "art/weapon/gun3";
    case MissionIcon::RedGun: return "art/weapon/gun4";
    case MissionIcon::None: break;
  }
  // Reached for goals without an icon. The mission's counter is a pointer to a SaveData member, so
  // this compares which member it counts, not the value held there.
  return UiArt(mission.counter == &SaveData::enemyKilled ? "icon_boss" : "icon_shield");
}

// Returns the picture it was given, so a call can be wrapped around kit::Picture and still be used
// as the picture.
plat::Image& Still(plat::Image& picture) {
  picture.catchPresses = false;  // a drag that starts on a row reaches the list
  return picture;
}

// One goal: a card with its icon, text and progress, its reward and whether it is reached.
game::AchievementsPanel::Row GoalRow(plat::Engine& engine, plat::GameObject& content, int number) {
  const game::Mission& mission = game::MissionTable::At(number);
  // Card 3 starts at 3 * 96 = 288 and ends at 374, leaving 10 before card 4 at 384.
  plat::Image& card = Still(kit::Picture(engine, "goal" + std::to_string(number), &content, UiArt("panel"),
                                         Place{Anchor::TopLeft(), {0.0f, static_cast<float>(number) * kRowPitch}, {kCardWidth, kRowHeight}}));
  card.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  // Unscaled borders of 64 above and below would need 128, more than the card's height of 86; at
  // 0.3 they take about 19 each.
  card.borderScale = 0.3f;
  plat::GameObject& face = card.gameObject();
  Still(kit::Picture(engine, "icon", &face, IconOf(mission), Place{Anchor::Left(), {18.0f, 0.0f}, {68.0f, 56.0f}}));
  plat::Label& text = kit::Text(engine, "text", &face, "", kit::TextStyle::Body, Place{Anchor::TopLeft(), {kTextLeft, 12.0f}, {kTextWidth, 34.0f}});
  text.SetPhrase({std::string(mission.text), {}, true});
  text.align = plat::TextAlign::Left;
  plat::Label& progress = kit::Text(engine, "progress", &face, "", kit::TextStyle::Small,
                                    Place{Anchor::BottomLeft(), {kTextLeft, -12.0f}, {kTextWidth, 26.0f}});
  progress.align = plat::TextAlign::Left;

  // A goal that pays nothing gets neither coin nor amount. Its text keeps the same width, so the
  // cards stay aligned.
  if (mission.coins > 0) {
    Still(kit::Picture(engine, "coin", &face, UiArt("icon_coin"), Place{Anchor::Right(), {-kCoinRight, 0.0f}, {kCoinSize, kCoinSize}}));
    // Measured from the card's right edge, the amount covers 184 to 84: 6 clear of the coin, which
    // ends at 190, and 14 clear of the wider state mark, which reaches 18 + 52 = 70.
    plat::Label& reward = kit::Text(engine, "reward", &face, "+" + std::to_string(mission.coins), kit::TextStyle::Hud,
                                    Place{Anchor::Right(), {-84.0f, 0.0f}, {100.0f, 44.0f}});
    reward.align = plat::TextAlign::Left;
  }
  game::AchievementsPanel::Row row;
  row.card = &card;
  row.progress = &progress;
  // The reached and open marks share one spot and neither is hidden here. The row carries both
  // objects so that the panel can show the one that applies.
  row.reached = &Still(kit::Picture(engine, "reached", &face, UiArt("icon_check"), Place{Anchor::Right(), {-18.0f, 0.0f}, {52.0f, 52.0f}})).gameObject();
  row.open = &Still(kit::Picture(engine, "open", &face, UiArt("icon_star_empty"), Place{Anchor::Right(), {-18.0f, 0.0f}, {48.0f, 48.0f}})).gameObject();
  return row;
}

// The list's window over the body, its tall content, and a track at its right whose thumb shows
// how far down the list is.
plat::ScrollArea& GoalList(plat::Engine& engine, plat::GameObject& body, game::AchievementsPanel& panel) {
  plat::GameObject& window = kit::Element(engine, "goalList", &body, Place{Anchor::Bottom(), {0.0f, 0.0f}, {kListWidth, kListHeight}});
  // The content is far taller than the window, so without clipping the cards would be drawn over
  // the rest of the panel.
  window.GetComponent<plat::UiRect>()->clipChildren = true;
  auto& list = window.AddComponent<plat::ScrollArea>();
  // The last card has no gap below it, so one gap is taken off: 44 goals give 44 * 96 - 10 = 4214.
  const float height = static_cast<float>(game::MissionTable::kCount) * kRowPitch - (kRowPitch - kRowHeight);
  list.content = &kit::Element(engine, "goals", &window, Place{Anchor::TopLeft(), {0.0f, 0.0f}, {kListWidth, height}});
  list.contentHeight = height;
  list.rows = game::MissionTable::kCount;  // the keys and the pad move through the goals
  // Pitch, height and width must match how GoalRow places its cards, or moving by key or pad would
  // land beside them. Both sides use the same constants for that reason.
  list.rowPitch = kRowPitch;
  list.rowHeight = kRowHeight;
  list.rowWidth = kCardWidth;
  // Pushed in table order into a panel that was just created, so rows[n] belongs to mission n.
  for (int number = 0; number < game::MissionTable::kCount; ++number) panel.rows.push_back(GoalRow(engine, *list.content, number));

  plat::Image& track = Still(kit::Picture(engine, "track", &window, UiArt("panel"), Place{Anchor::TopRight(), {0.0f, 0.0f}, {kTrackWidth, kListHeight}}));
  track.color = {0.55f, 0.45f, 0.3f, 0.35f};
  plat::Image& thumb = Still(kit::Picture(engine, "thumb", &track.gameObject(), UiArt("panel"), Place{Anchor::Top(), {0.0f, 0.0f}, {kTrackWidth, kThumbHeight}}));
  thumb.color = {0.95f, 0.6f, 0.2f, 1.0f};
  list.thumb = &thumb.gameObject();
  // The thumb's top can move 470 - 80 = 390 before its lower end meets the end of the track.
  list.thumbTravel = kListHeight - kThumbHeight;
  return list;
}

}  // namespace

game::AchievementsPanel& AddAchievementsPanel(plat::Engine& engine, plat::GameObject& overlay) {
  kit::ShellPlan plan;
  plan.name = "PanelAchievements";
  plan.title = plat::Tr("Trophies");
  plan.size = kPanelSize;
  plan.closeName = "AchievementsCloseBtn";
  const kit::PanelShell shell = kit::AddPanelShell(engine, plan);
  // HallPanels.h names this tag as part of the panel's contract, so change the two together, along
  // with any lookup by tag.
  shell.root->SetTag("AchievementsPanel");
  auto& panel = shell.root->AddComponent<game::AchievementsPanel>();
  // The overlay belongs to the caller and is shared with the other hall panels; this panel just
  // keeps a pointer to it.
  panel.blackPanel = &overlay;
  panel.panel = shell.root;
  shell.close->OnClick(panel, "Close");
  panel.summary = &kit::Text(engine, "summary", shell.body, "", kit::TextStyle::Body, Place{Anchor::Top(), {0.0f, 0.0f}, {kListWidth, 34.0f}});
  panel.list = &GoalList(engine, *shell.body, panel);
  return panel;
}

}  // namespace scenes::hall
