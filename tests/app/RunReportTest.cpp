/*
 * Plays the game headless once for each row of a table and checks the JSON report it writes
 * against two other sources, the lines the game printed and its save file. The save is dumped
 * before and after the run: amounts are compared with the difference between the two dumps, and
 * events with counts of printed lines. The order must stay as it is, with the new save and its
 * setting first, then the first dump, the run and the second dump, or the differences would no
 * longer be the run's own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/FreshFolder.h"
#include "support/RunProgram.h"

// The headless runner's --run-report: the figures of a seeded run's report are the ones its game
// log and the save it left hold, for each kind of player.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::BuiltProgram;
using testing_support::RunProgram;

// The seed and the seconds are text because they go onto the command line unchanged; the seconds
// are parsed back to a number only for the check on real time.
struct ReportedRun {
  const char* name;
  const char* scene;
  const char* seed;
  const char* seconds;
  const char* player;  // the runner's option for the player; empty: nobody touches the game
  const char* stageBest;  // the stage's best distance in the save
  const char* end;     // how the run ends
};

const ReportedRun kRuns[] = {
    {"BotToTheFinish", "6Gameplay_1PortOfSouthampton", "1", "3600", "--autoplay", "portOfSouthampton_distance", "finish"},
    {"IdleUntilItRunsOut", "6Gameplay_3SphinxOase", "2", "300", "", "sphinxOase_distance", "ranOut"},
    {"RandomTapperUntilItRunsOut", "6Gameplay_5FrozenIceCube", "3", "600", "--random-tapper", "frozenIceCube_distance",
     "ranOut"},
};

// Counts the lines that begin with the prefix: rfind from position 0 can match only at the start,
// so the same words further into a line do not count.
int CountLines(const std::string& log, const std::string& prefix) {
  std::istringstream in(log);
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return count;
}

class RunReportTest : public testing::TestWithParam<ReportedRun> {
 protected:
  // The row's name is part of the folder's name, so no row plays on another row's save.
  void SetUp() override { data_ = testing_support::FreshFolder(std::string("run-report-") + GetParam().name); }

  // The first argument is the tool's command and must be there. Only "dump" gives back parsed
  // JSON; any other command gives a null value.
  json Save(const std::vector<std::string>& arguments) {
    const auto result = RunProgram(BuiltProgram("driftscale-save"), arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return arguments.front() == "dump" ? json::parse(result.out) : json();
  }

  fs::path data_;
};

TEST_P(RunReportTest, TheReportHoldsWhatTheLogAndTheSaveSay) {
  const ReportedRun& run = GetParam();
  const std::string file = (data_ / "tolvo.games").string();
  Save({"new", file});
  Save({"set", file, "isFirstTimeOpen=false"});
  const json start = Save({"dump", file});
  const fs::path reportFile = data_ / "report.json";
  std::vector<std::string> arguments{"--headless", "--data-dir", data_.string(), "--scene", run.scene, "--seed", run.seed,
                                     "--seconds", run.seconds, "--run-report", reportFile.string()};
  // An idle row adds nothing here; an empty string would reach the program as an argument of its
  // own.
  if (*run.player != '\0') arguments.emplace_back(run.player);
  const auto played = RunProgram(BuiltProgram("driftscale"), arguments);
  ASSERT_EQ(played.exitCode, 0) << played.err;
  const json end = Save({"dump", file});
  std::ifstream in(reportFile);
  const json report = json::parse(in);

  EXPECT_EQ(report["scene"], run.scene);
  EXPECT_EQ(report["end"], run.end);
  EXPECT_EQ(report["distance"], end[run.stageBest]) << "the stage's best is the run's distance";
  EXPECT_EQ(report["bossesBeaten"], CountLines(played.out, "Continue next boss"));
  const int announced = CountLines(played.out, "randombos: ");
  // With 4 bosses announced, the report may hold 3 or 4.
  EXPECT_LE(report["bosses"].size(), announced);
  EXPECT_GE(report["bosses"].size() + 1, announced) << "only the last boss announced may not have come";
  EXPECT_EQ(report["ranOuts"], CountLines(played.out, "ranOutActive"));
  EXPECT_EQ(report["gamesCounted"], end["gamePlayed"].get<int>() - start["gamePlayed"].get<int>());
  EXPECT_EQ(report["gamesCounted"], std::string(run.end) == "finish" ? 1 : 0);
  EXPECT_EQ(report["wallet"]["coinsAtStart"], start["CoinAmount"]);
  EXPECT_EQ(report["wallet"]["coinsAtEnd"], end["CoinAmount"]);
  EXPECT_EQ(report["wallet"]["ducksAtEnd"], end["DuckAmount"]);
  EXPECT_EQ(report["ducksCollected"], end["DuckAmount"].get<int>() - start["DuckAmount"].get<int>());
  const json& wallet = report["wallet"];
  // The wallet must balance: starting at 10, earning 50 and spending 20 has to end at 40, a
  // difference of 30 on both sides.
  EXPECT_EQ(wallet["coinsAtEnd"].get<int>() - wallet["coinsAtStart"].get<int>(),
            wallet["coinsEarned"].get<int>() - wallet["coinsSpent"].get<int>());
  EXPECT_EQ(wallet["ducksAtEnd"].get<int>() - wallet["ducksAtStart"].get<int>(),
            wallet["ducksEarned"].get<int>() - wallet["ducksSpent"].get<int>());

  std::vector<std::string> reported;
  int goalCoins = 0;
  for (const json& goal : report["goalsReached"]) {
    reported.push_back(goal["flag"]);
    goalCoins += goal["coins"].get<int>();
  }
  std::vector<std::string> raised;  // the flags the run set in the save: the goals it paid
  for (const auto& [field, value] : end.items()) {
    // A flag already true at the start is not counted, and the start's value is looked up only for
    // booleans that are true at the end.
    if (value.is_boolean() && value.get<bool>() && !start[field].get<bool>()) raised.push_back(field);
  }
  // Sorting takes the order of reaching goals out of the comparison, but a goal reported twice
  // still fails it.
  std::sort(reported.begin(), reported.end());
  std::sort(raised.begin(), raised.end());
  EXPECT_EQ(raised, reported);
  for (const auto& [counter, moved] : report["counters"].items()) {
    EXPECT_EQ(moved, end[counter].get<int>() - start[counter].get<int>()) << counter;
  }
  // The loop above checks only the counters the report lists, so an empty list would pass it; this
  // line rules that out.
  EXPECT_TRUE(report["counters"].contains("enemyKilled"));
  // The right side is 1 for either end, so the check runs only when the fish ran out once. A
  // bought revive would take coins that this sum leaves out.
  if (report["ranOuts"] == (std::string(run.end) == "finish" ? 1 : 0) + (std::string(run.end) == "ranOut" ? 1 : 0)) {
    EXPECT_EQ(end["CoinAmount"].get<int>() - start["CoinAmount"].get<int>(), report["coinsCollected"].get<int>() + goalCoins)
        << "no revive bought: the wallet grew by the coins collected and the goals' rewards";
  }
  double taken = 0.0;
  for (const json& hit : report["healthTaken"]) taken += hit["amount"].get<double>();
  EXPECT_GE(taken, 100.0) << "the fish ran out of its whole health";
  // Stops the test here if nothing is named, because the search below reads a tag and a name from
  // this object.
  ASSERT_TRUE(report["endedBy"].is_object());
  EXPECT_TRUE(std::find_if(report["healthTaken"].begin(), report["healthTaken"].end(), [&report](const json& hit) {
                return hit["tag"] == report["endedBy"]["tag"] && hit["name"] == report["endedBy"]["name"];
              }) != report["healthTaken"].end())
      << "what ended the run took health";
  EXPECT_GT(report["realSeconds"].get<double>(), 0.0);
  EXPECT_LE(report["realSeconds"].get<double>(), std::stod(run.seconds));
  // For 600 seconds of game time, a distance from 1197 to 1203 passes.
  EXPECT_NEAR(report["distance"].get<double>(), 2.0 * report["gameSeconds"].get<double>(), 3.0)
      << "two metres a second of game time";
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Runs, RunReportTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<ReportedRun>& row) { return std::string(row.param.name); });

}  // namespace
