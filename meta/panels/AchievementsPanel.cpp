#include "meta/panels/AchievementsPanel.h"

#include <array>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/GunTable.h"
#include "core/MissionTable.h"
#include "meta/panels/PanelPair.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "platform/present/ui/ScrollArea.h"

namespace game {
namespace {

constexpr plat::Color kReachedTint{1.0f, 0.9f, 0.55f, 1.0f};
constexpr plat::Color kOpenTint{0.96f, 0.9f, 0.76f, 1.0f};

// What each lifetime counter counts, as the progress line says it; a gun's bursts go by its name.
struct CounterName {
  SaveInt32 SaveData::*counter;
  const char* name;
};
constexpr std::array<CounterName, 6> kCounterNames{{
    {&SaveData::gamePlayed, "games played"},
    {&SaveData::rocketFired, "rockets fired"},
    {&SaveData::fishAte, "fish eaten"},
    {&SaveData::enemyKilled, "enemies beaten"},
    {&SaveData::coinTaken, "coins taken"},
    {&SaveData::powerupUsed, "power-ups used"},
}};

std::string NameOf(SaveInt32 SaveData::*counter) {
  for (const CounterName& each : kCounterNames) {
    if (each.counter == counter) return each.name;
  }
  for (const ShopGun& gun : GunTable::All()) {
    if (gun.fired == counter) return std::string(gun.name) + " bursts";
  }
  return "";
}

}  // namespace

AchievementsPanel::AchievementsPanel() {
  DefineOperation("Open", [this] { Open(); });
  DefineOperation("Close", [this] { Close(); });
  DefineOperation("AchievementsDeactive", [this] { AchievementsDeactive(); });
}

bool AchievementsPanel::ShownReached(const Mission& mission, const SaveData& save) {
  return save.*mission.goalFlag || (mission.shownOwned != nullptr && save.*mission.shownOwned);
}

std::string AchievementsPanel::ProgressText(const Mission& mission, const SaveData& save) {
  if (ShownReached(mission, save)) return "reached";
  if (mission.counter != nullptr) {
    return NameOf(mission.counter) + " " + std::to_string(save.*mission.counter) + " / " +
           std::to_string(mission.value);
  }
  if (mission.owned != nullptr) return "buy it in the shop";
  return "yours from the start";
}

void AchievementsPanel::Open() {
  Refresh();
  if (list != nullptr) list->ScrollTo(0.0f);
  PanelPair::Open(blackPanel.Get(), panel.Get());
}

void AchievementsPanel::Close() { PanelPair::Close(*this, blackPanel.Get(), panel.Get(), "AchievementsDeactive"); }

void AchievementsPanel::AchievementsDeactive() { PanelPair::Deactivate(blackPanel.Get(), panel.Get()); }

void AchievementsPanel::Refresh() {
  const SaveData& save = *GlobalManager::Instance->DATA->SaveData();
  int reachedCount = 0;
  for (std::size_t i = 0; i < rows.size() && i < MissionTable::All().size(); ++i) {
    const Mission& mission = MissionTable::All()[i];
    const bool reached = ShownReached(mission, save);
    reachedCount += reached ? 1 : 0;
    const Row& row = rows[i];
    if (row.card != nullptr) row.card->color = reached ? kReachedTint : kOpenTint;
    SetShown(row.reached, reached);
    SetShown(row.open, !reached);
    if (row.progress != nullptr) row.progress->text = ProgressText(mission, save);
  }
  if (summary != nullptr) {
    summary->text = std::to_string(reachedCount) + " of " + std::to_string(MissionTable::kCount) + " reached";
  }
}

}  // namespace game
