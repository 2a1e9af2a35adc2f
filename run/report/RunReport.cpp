/*
 * Follows one stage run frame by frame and turns what it saw into a JSON report. OnUpdate opens
 * the record on the first frame that has both the progression object and the fish, then samples
 * distance, coins, health and boss until the finish panel shows or the stage is gone. After that
 * the run's figures stand still, while the purse flows and the time of leaving are still followed.
 * The report builders are const and compare the live save with the copy Begin() took.
 */
#include "run/report/RunReport.h"

#include <fstream>
#include <string_view>
#include <variant>

#include "core/CoinDuckManager.h"
#include "core/FishTable.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/GunTable.h"
#include "core/MissionTable.h"
#include "core/StageTable.h"
#include "core/save/SaveField.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLookup.h"
#include "run/flow/FinishedPanel.h"
#include "run/flow/GameplayProgression.h"
#include "run/player/HealthbarScript.h"
#include "run/world/BossAttackScript.h"

namespace game {
namespace {

const SaveData* TheSave() {
  if (!GlobalManager::Instance || !GlobalManager::Instance->DATA) return nullptr;
  return GlobalManager::Instance->DATA->SaveData();
}

// The save field of a goal's flag or counter, as the save's dump names it.
template <class Value>
std::string_view FieldName(Value SaveData::*wanted) {
  for (const SaveField& field : kSaveFields) {
    // The table keeps its member pointers in a variant; get_if gives null for another type, so
    // only pointers of the wanted type are compared. A member not in the table gives an empty
    // name.
    const auto* member = std::get_if<Value SaveData::*>(&field.member);
    if (member && *member == wanted) return field.name;
  }
  return {};
}

nlohmann::ordered_json HitterJson(const HitWatch::Hitter& hitter) {
  if (hitter.tag.empty()) return nullptr;
  return {{"tag", hitter.tag}, {"name", hitter.name}};
}

// What the shop asks for the things a player saves up for: the stages (coins and ducks; the first
// is owned from the start and costs nothing), the guns,
// the second gun slot, and each raise of a fish's or a gun's level, from level 1 up.
nlohmann::ordered_json PricesJson() {
  nlohmann::ordered_json stages = nlohmann::ordered_json::array();
  for (const StageInfo& stage : StageTable::All()) {
    stages.push_back({{"id", stage.id}, {"scene", stage.scene}, {"coins", stage.coinPrice}, {"ducks", stage.duckPrice}});
  }
  nlohmann::ordered_json guns = nlohmann::ordered_json::array();
  for (const ShopGun& gun : GunTable::All()) {
    if (gun.price > 0) guns.push_back({{"id", gun.id}, {"name", gun.name}, {"coins", gun.price}});
  }
  nlohmann::ordered_json fishRaises = nlohmann::ordered_json::array();
  for (int level = 1; level < FishTable::kTopLevel; ++level) fishRaises.push_back(FishTable::RaisePrice(level));
  nlohmann::ordered_json gunRaises = nlohmann::ordered_json::array();
  for (int level = 1; level < GunTable::kTopLevel; ++level) gunRaises.push_back(GunTable::RaisePrice(level));
  return {{"stages", stages}, {"guns", guns}, {"slot2", GunTable::kSlot2Price}, {"fishRaises", fishRaises},
          {"gunRaises", gunRaises}};
}

// Real seconds after the stage is left before a report is done: the next scene's mission board pays
// the goals the run reached.
constexpr double kSettleSeconds = 2.0;
// Real seconds a ran-out panel stands unanswered before the player is taken to have put the game
// down: the run ended when the panel opened.
constexpr double kUnansweredSeconds = 30.0;

}  // namespace

RunReport& RunReport::Attach(plat::Engine& engine) {
  plat::GameObject& object = engine.CreateObject("RunReport");
  // Without this the object would go with its scene, and the wait after the stage is left could
  // never be counted.
  object.SetPersistent(true);
  return object.AddComponent<RunReport>();
}

void RunReport::OnUpdate() {
  // Stands before the early returns so that coins paid after the run's end still count. The
  // started_ test matters too: before Begin() has set `last`, a balance of 300 would count as 300
  // earned.
  if (const SaveData* save = TheSave(); save && started_) {
    coinFlow_.Follow(save->CoinAmount);
    duckFlow_.Follow(save->DuckAmount);
  }
  auto* gprog = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
  plat::GameObject* fish = engine().FindWithTag("Player");
  const bool inStage = gprog && fish;
  // Noted once, and also after a finish, since Done() waits from this moment; a negative value
  // means the stage has not been left.
  if (started_ && !inStage && leftAt_ < 0.0) leftAt_ = time().realTime;
  if (end_ != End::NotYet) return;
  if (!inStage) {
    if (started_) {
      end_ = End::Left;
      finished_ = Now();
    }
    return;
  }
  if (!started_) Begin();
  // Added after Begin() so the first frame counts, matching the real clock, which Begin() sets
  // back by one frame.
  gameSeconds_ += time().frameTime;
  if (!fish->GetComponent<HitWatch>()) fish->AddComponent<HitWatch>();
  distance_ = gprog->meterAmount;
  bossesBeaten_ = gprog->BossKilled;
  if (auto* wallet = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager")) {
    coins_ = wallet->CoinCollected;
    ducks_ = wallet->DuckCollected;
  }
  TallyHealth();
  FollowBoss();
  const auto* finish = engine().FindComponent<FinishedPanel>();
  if (finish && finish->gameObject().ActiveInHierarchy()) {
    end_ = End::Finished;
    finished_ = Now();
  }
}

void RunReport::Begin() {
  started_ = true;
  scene_ = engine().ActiveScene();
  // The first frame belongs to the run: at real time 12.5 with a frame of 0.5 the start is 12.0,
  // and Now() gives 0.5.
  realStart_ = time().realTime - time().unscaledFrameTime;
  shownHealth_ = HealthbarScript::kFullHealth;
  if (const SaveData* save = TheSave()) {
    startSave_ = std::make_unique<SaveData>(*save);
    coinFlow_.last = save->CoinAmount;
    duckFlow_.last = save->DuckAmount;
  }
}

void RunReport::Flow::Follow(int amount) {
  // Gains and losses within one frame show only as their net. Balances of 100, 130 and 90 on
  // successive frames give 30 earned and 40 spent.
  if (amount > last) earned += amount - last;
  if (amount < last) spent += last - amount;
  last = amount;
}

// Each fall of the shown health is put down to the last thing that touched the fish.
void RunReport::TallyHealth() {
  const auto* bar = plat::FindComponentWithTag<HealthbarScript>(engine(), "Healthbar");
  if (!bar) return;
  const plat::GameObject* fish = engine().FindWithTag("Player");
  const HitWatch::Hitter last = fish && fish->GetComponent<HitWatch>() ? fish->GetComponent<HitWatch>()->Last() : HitWatch::Hitter{};
  // A rise in health adds nothing but moves the mark: 80, 50, 70, 60 puts down 30 and then 10.
  // Repeated hits by the same tag and name add up in one entry.
  if (bar->HealthbarAmount < shownHealth_) healthTaken_[{last.tag, last.name}] += shownHealth_ - bar->HealthbarAmount;
  shownHealth_ = bar->HealthbarAmount;
  // The flag can stay set over many frames, so only its change from false to true counts; once it
  // drops, the next loss counts again.
  if (bar->ranOutHealthCalled && !ranOut_) {
    ++ranOuts_;
    lastRanOut_ = Now();
    endedBy_ = last;
  }
  ranOut_ = bar->ranOutHealthCalled;
}

void RunReport::FollowBoss() {
  const auto* boss = engine().FindComponent<BossAttackScript>();
  if (!boss) return;
  const std::uint64_t id = boss->gameObject().Id();
  // A new object id opens a new fight, so one boss seen over many frames keeps one entry and its
  // first arrival time.
  if (bosses_.empty() || bosses_.back().id != id) bosses_.push_back({id, boss->gameObject().Name(), Now(), false, {}});
  Boss& fight = bosses_.back();
  if (boss->isBossDie && !fight.died) {
    fight.died = true;
    fight.death = Now();
  }
}

bool RunReport::Done() const {
  if (end_ == End::NotYet) return ranOut_ && Now().real - lastRanOut_.real >= kUnansweredSeconds;
  // A finished run is not done while its stage is still open: left at 40.0, it is done from 42.0.
  return leftAt_ >= 0.0 && time().realTime - leftAt_ >= kSettleSeconds;
}

RunReport::Moment RunReport::Now() const { return {time().realTime - realStart_, gameSeconds_}; }

std::string RunReport::EndName() const {
  if (!started_) return "noRun";
  if (end_ == End::Finished) return "finish";
  if (end_ == End::Left) return "left";
  return ranOut_ ? "ranOut" : "timeUp";
}

RunReport::Moment RunReport::EndMoment() const {
  if (end_ != End::NotYet) return finished_;
  // Must test in the same order as EndName(), so that the named end and its time belong together.
  return ranOut_ ? lastRanOut_ : Now();
}

nlohmann::ordered_json RunReport::HealthJson() const {
  nlohmann::ordered_json taken = nlohmann::ordered_json::array();
  for (const auto& [by, amount] : healthTaken_) {
    taken.push_back({{"tag", by.first.empty() ? "unknown" : by.first}, {"name", by.second}, {"amount", amount}});
  }
  return taken;
}

nlohmann::ordered_json RunReport::BossesJson() const {
  nlohmann::ordered_json bosses = nlohmann::ordered_json::array();
  for (const Boss& boss : bosses_) {
    nlohmann::ordered_json fight{{"name", boss.name}, {"arrivedAtGameSeconds", boss.arrived.game}};
    // A boss still alive gives JSON null; the explicit JSON value gives both branches a common
    // type. The fight is measured on the real clock, the arrival on the game clock.
    fight["secondsToDeath"] = boss.died ? nlohmann::ordered_json(boss.death.real - boss.arrived.real) : nullptr;
    bosses.push_back(fight);
  }
  return bosses;
}

// The goals whose reward was paid between the run's start and now.
nlohmann::ordered_json RunReport::GoalsJson() const {
  nlohmann::ordered_json goals = nlohmann::ordered_json::array();
  const SaveData* now = TheSave();
  if (!now || !startSave_) return goals;
  for (int number = 0; number < MissionTable::kCount; ++number) {
    const Mission& goal = MissionTable::At(number);
    if (*now.*goal.goalFlag && !(*startSave_.*goal.goalFlag)) {
      goals.push_back({{"number", number}, {"text", goal.text}, {"flag", FieldName(goal.goalFlag)}, {"coins", goal.coins}});
    }
  }
  return goals;
}

// How far the run moved each lifetime counter that a goal counts (fish eaten, enemies beaten, ...).
nlohmann::ordered_json RunReport::CountersJson() const {
  nlohmann::ordered_json counters = nlohmann::ordered_json::object();
  const SaveData* now = TheSave();
  if (!now || !startSave_) return counters;
  for (const Mission& goal : MissionTable::All()) {
    // Goals without a counter hold a null member pointer and are skipped. Goals sharing one write
    // the same key with the same difference, so nothing is counted twice; 120 at the start and 137
    // now gives 17.
    if (goal.counter) counters[std::string(FieldName(goal.counter))] = *now.*goal.counter - *startSave_.*goal.counter;
  }
  return counters;
}

nlohmann::ordered_json RunReport::ToJson() const {
  const Moment end = EndMoment();
  const SaveData* now = TheSave();
  nlohmann::ordered_json report{{"scene", scene_}, {"end", EndName()}, {"endedBy", HitterJson(endedBy_)}};
  report["realSeconds"] = end.real;
  report["gameSeconds"] = end.game;
  report["distance"] = distance_;
  report["ranOuts"] = ranOuts_;
  report["healthTaken"] = HealthJson();
  report["coinsCollected"] = coins_;
  report["ducksCollected"] = ducks_;
  if (now && startSave_) {
    report["wallet"] = {{"coinsAtStart", startSave_->CoinAmount}, {"coinsAtEnd", now->CoinAmount},
                        {"coinsEarned", coinFlow_.earned}, {"coinsSpent", coinFlow_.spent},
                        {"ducksAtStart", startSave_->DuckAmount}, {"ducksAtEnd", now->DuckAmount},
                        {"ducksEarned", duckFlow_.earned}, {"ducksSpent", duckFlow_.spent}};
    report["gamesCounted"] = now->gamePlayed - startSave_->gamePlayed;
  }
  report["bossesBeaten"] = bossesBeaten_;
  report["bosses"] = BossesJson();
  report["goalsReached"] = GoalsJson();
  report["counters"] = CountersJson();
  report["prices"] = PricesJson();
  return report;
}

bool RunReport::Write(const std::string& path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << ToJson().dump(2) << "\n";
  // Flushing first matters: a write error may show up only when the buffer goes out. A file that
  // failed to open also ends here as false, since the stream keeps its error state.
  return static_cast<bool>(file.flush());
}

}  // namespace game
