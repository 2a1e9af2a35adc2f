#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/FreshFolder.h"
#include "support/RunProgram.h"

// The golden runs: each stage played headless by the autoplay from a new save (how-to already
// seen), from a fixed seed, long enough for two bosses. What the game logged and the save it left
// are kept under tests/golden/ and must come out the same, line for line. When a change of the
// game's rules changes them, scripts/golden-runs writes them anew (DRIFTSCALE_WRITE_GOLDEN=1), in a
// commit that says which rule changed them. The same runs played in German log the same lines and
// leave the same save: only what a player reads is translated.
namespace {

namespace fs = std::filesystem;
using testing_support::BuiltProgram;
using testing_support::RunProgram;

const fs::path kGolden = fs::path(DRIFTSCALE_SOURCE_DIR) / "tests" / "golden";

struct GoldenRun {
  std::string scene;
  std::string seed;
  std::string seconds;
};

// tests/golden/runs.txt: one run a line, "scene seed seconds".
std::vector<GoldenRun> Runs() {
  std::vector<GoldenRun> runs;
  std::ifstream list(kGolden / "runs.txt");
  GoldenRun run;
  while (list >> run.scene >> run.seed >> run.seconds) runs.push_back(run);
  return runs;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Where two texts part, with a few lines of each around it, and how many lines differ.
std::string Difference(const std::string& name, const std::string& kept, const std::string& now) {
  const std::vector<std::string> a = Lines(kept);
  const std::vector<std::string> b = Lines(now);
  std::size_t first = 0;
  while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
  if (first == a.size() && first == b.size()) return {};
  std::size_t differing = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    differing += i >= a.size() || i >= b.size() || a[i] != b[i] ? 1u : 0u;
  }
  std::ostringstream out;
  out << name << ": the run parts from the golden one at line " << first + 1 << " (kept " << a.size()
      << " lines, now " << b.size() << "; " << differing << " lines differ in place)\n";
  const std::size_t from = first >= 3 ? first - 3 : 0;
  const auto show = [&out, from, first](const char* side, const std::vector<std::string>& lines) {
    out << side << "\n";
    for (std::size_t i = from; i < std::min(lines.size(), first + 6); ++i) {
      out << (i < first ? "    " : " >> ") << i + 1 << ": " << lines[i] << "\n";
    }
  };
  show("  golden:", a);
  show("  now:", b);
  return out.str();
}

class GoldenRunTest : public testing::TestWithParam<GoldenRun> {
 protected:
  void SetUp() override {
    data_ = testing_support::FreshFolder("golden-" + GetParam().scene);
  }

  std::string Save(const std::vector<std::string>& arguments) {
    const auto result = RunProgram(BuiltProgram("driftscale-save"), arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
  }

  // The save's dump, with the one wall-clock field (when the game was last open) left out.
  std::string EndOfRunSave() {
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(Save({"dump", (data_ / "tolvo.games").string()}));
    save["LastOpenTime"] = "(the clock at the end of the run)";
    return save.dump(2) + "\n";
  }

  // Plays the run from a new save with the desktop's locale set to `locale` (as LC_ALL, which
  // outweighs the others); its log, or nothing when it failed.
  std::optional<std::string> Play(const char* locale) {
    const GoldenRun& run = GetParam();
    const std::string file = (data_ / "tolvo.games").string();
    Save({"new", file});
    Save({"set", file, "isFirstTimeOpen=false"});
    const char* kept = std::getenv("LC_ALL");
    const std::string keptValue = kept != nullptr ? kept : "";
    setenv("LC_ALL", locale, 1);
    const auto played = RunProgram(BuiltProgram("driftscale"), {"--headless", "--autoplay", "--data-dir", data_.string(),
                                                                 "--scene", run.scene, "--seed", run.seed, "--seconds",
                                                                 run.seconds});
    if (kept != nullptr) setenv("LC_ALL", keptValue.c_str(), 1); else unsetenv("LC_ALL");
    EXPECT_EQ(played.exitCode, 0) << played.err;
    if (played.exitCode != 0) return std::nullopt;
    return played.out;
  }
  void ExpectKept(const std::string& log, const std::string& save) {
    const fs::path logFile = kGolden / (GetParam().scene + ".log");
    const fs::path saveFile = kGolden / (GetParam().scene + ".save.json");
    ASSERT_TRUE(fs::exists(logFile)) << "no golden run for " << GetParam().scene << ": scripts/golden-runs writes it";
    for (const std::string& difference : {Difference(logFile.filename().string(), Read(logFile), log),
                                           Difference(saveFile.filename().string(), Read(saveFile), save)}) {
      if (!difference.empty()) ADD_FAILURE() << difference;
    }
  }

  fs::path data_;
};

TEST_P(GoldenRunTest, TheRunComesOutAsKept) {
  const GoldenRun& run = GetParam();
  const auto log = Play("C.UTF-8");
  ASSERT_TRUE(log.has_value());
  const std::string save = EndOfRunSave();
  const fs::path logFile = kGolden / (run.scene + ".log");
  const fs::path saveFile = kGolden / (run.scene + ".save.json");

  if (const char* write = std::getenv("DRIFTSCALE_WRITE_GOLDEN"); write != nullptr && std::string(write) == "1") {
    std::ofstream(logFile, std::ios::binary) << *log;
    std::ofstream(saveFile, std::ios::binary) << save;
    std::cout << "wrote " << logFile.string() << " and " << saveFile.string() << "\n";
    return;
  }
  ExpectKept(*log, save);
}

TEST_P(GoldenRunTest, TheRunInGermanLogsTheSameLinesAndLeavesTheSameSave) {
  const auto log = Play("de_DE.UTF-8");
  ASSERT_TRUE(log.has_value());
  ExpectKept(*log, EndOfRunSave());
}

// Two bosses come and die in each golden run, so the runs hold the fights and the schedule
// between them.
TEST(GoldenRuns, EachStageHasOneThatHoldsTwoBosses) {
  const std::vector<GoldenRun> runs = Runs();
  ASSERT_EQ(runs.size(), 5u);
  for (const GoldenRun& run : runs) {
    const std::string log = Read(kGolden / (run.scene + ".log"));
    std::size_t deaths = 0;
    for (const std::string& line : Lines(log)) deaths += line == "Continue next boss" ? 1u : 0u;
    EXPECT_GE(deaths, 2u) << run.scene;
  }
}

void PrintTo(const GoldenRun& run, std::ostream* out) { *out << run.scene; }

INSTANTIATE_TEST_SUITE_P(EveryStage, GoldenRunTest, testing::ValuesIn(Runs()),
                         [](const testing::TestParamInfo<GoldenRun>& run) { return run.param.scene; });

}  // namespace
