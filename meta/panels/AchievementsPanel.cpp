/*
 * Builds the achievements list from the mission table and the save record. Open fills the rows
 * first, then scrolls to the top and shows the panel, so the rows hold the state at opening and do
 * not follow later changes while it stays open. ShownReached settles whether a goal counts as
 * reached, and both the row's look and its progress text go by it, so the two agree.
 */
#include "meta/panels/AchievementsPanel.h"

#include <array>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/GunTable.h"
#include "core/MissionTable.h"
#include "meta/panels/PanelPair.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/text/Tr.h"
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
  const char* progress;
};
constexpr std::array<CounterName, 6> kCounterNames{{
    {&SaveData::gamePlayed, plat::Tr("games played {count} / {goal}")},
    {&SaveData::rocketFired, plat::Tr("rockets fired {count} / {goal}")},
    {&SaveData::fishAte, plat::Tr("fish eaten {count} / {goal}")},
    {&SaveData::enemyKilled, plat::Tr("enemies beaten {count} / {goal}")},
    {&SaveData::coinTaken, plat::Tr("coins taken {count} / {goal}")},
    {&SaveData::powerupUsed, plat::Tr("power-ups used {count} / {goal}")},
}};

plat::Phrase CountedProgress(SaveInt32 SaveData::*counter, int count, int goal) {
  std::vector<plat::PhraseValue> values{{"count", std::to_string(count)}, {"goal", std::to_string(goal)}};
  // Counters are told apart by which save field they point to, not by their value, so two counters
  // with equal counts never mix.
  for (const CounterName& each : kCounterNames) {
    if (each.counter == counter) return {each.progress, std::move(values)};
  }
  for (const ShopGun& gun : GunTable::All()) {
    if (gun.fired != counter) continue;
    values.push_back({"gun", std::string(gun.name), true});
    return {plat::Tr("{gun} bursts {count} / {goal}"), std::move(values)};
  }
  // A counter that is in neither table gives an empty phrase, so a new kind of counted mission
  // needs an entry in kCounterNames.
  return {};
}

}  // namespace

AchievementsPanel::AchievementsPanel() {
  DefineOperation("Open", [this] { Open(); });
  DefineOperation("Close", [this] { Close(); });
  DefineOperation("AchievementsDeactive", [this] { AchievementsDeactive(); });
}

bool AchievementsPanel::ShownReached(const Mission& mission, const SaveData& save) {
  // The owned thing is looked at only when the flag is not set and the mission names one.
  return save.*mission.goalFlag || (mission.shownOwned != nullptr && save.*mission.shownOwned);
}

plat::Phrase AchievementsPanel::ProgressText(const Mission& mission, const SaveData& save) {
  // Reached comes first and goes by the flag, not the count: a counter at 50 of 50 whose flag is
  // not yet set still shows its numbers.
  if (ShownReached(mission, save)) return {plat::Tr("reached")};
  if (mission.counter != nullptr) return CountedProgress(mission.counter, save.*mission.counter, mission.value);
  if (mission.owned != nullptr) return {plat::Tr("buy it in the shop")};
  return {plat::Tr("yours from the start")};
}

void AchievementsPanel::Open() {
  Refresh();
  if (list != nullptr) list->ScrollTo(0.0f);
  PanelPair::Open(blackPanel.Get(), panel.Get());
}

// The name passed here is the one the constructor binds to AchievementsDeactive; the two must stay
// the same.
void AchievementsPanel::Close() { PanelPair::Close(*this, blackPanel.Get(), panel.Get(), "AchievementsDeactive"); }

void AchievementsPanel::AchievementsDeactive() { PanelPair::Deactivate(blackPanel.Get(), panel.Get()); }

void AchievementsPanel::Refresh() {
  const SaveData& save = *GlobalManager::Instance->DATA->SaveData();
  int reachedCount = 0;
  // Rows and missions are paired by index alone, so the scene's row order must match the table;
  // the shorter of the two ends the loop.
  for (std::size_t i = 0; i < rows.size() && i < MissionTable::All().size(); ++i) {
    const Mission& mission = MissionTable::All()[i];
    const bool reached = ShownReached(mission, save);
    reachedCount += reached ? 1 : 0;
    const Row& row = rows[i];
    if (row.card != nullptr) row.card->color = reached ? kReachedTint : kOpenTint;
    SetShown(row.reached, reached);
    SetShown(row.open, !reached);
    if (row.progress != nullptr) row.progress->SetPhrase(ProgressText(mission, save));
  }
  if (summary != nullptr) {
    summary->SetPhrase({plat::Tr("{reached} of {goals} reached"),
                        {{"reached", std::to_string(reachedCount)}, {"goals", std::to_string(MissionTable::kCount)}}});
  }
}

}  // namespace game
