/*
 * Checks the save tool from the outside: each test starts the built program through the shell and
 * judges it by its exit code, its two output streams and the state of the files it touched. A
 * fresh folder per test holds the save file together with the captured streams. Results are
 * compared with reference files, or with the record that SaveFile reads back inside the test
 * process. Failing commands are expected to exit with 2, explain themselves on the error stream
 * and leave the existing save as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/FreshFolder.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveStream.h"
#include "platform/device/StorageFolder.h"
#include "save/SaveTestStreams.h"

namespace {

namespace fs = std::filesystem;

// The exit code stays at -1 when the tool did not end normally, for instance when a signal killed
// it, so it can be mistaken neither for success nor for the tool's own 2.
struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs driftscale-save from the build folder with the arguments given (each quoted for the shell).
class SaveToolTest : public testing::Test {
 protected:
  // GTEST_SKIP returns from SetUp and the test body is then not run, so no test sees the empty
  // paths left behind when the tool is missing.
  void SetUp() override {
    if (!fs::exists(kTool)) GTEST_SKIP() << kTool << " is not built";
    folder_ = testing_support::FreshFolder("save-tool");
    save_ = folder_ / "tolvo.games";
  }

  // Builds one shell command: Run({"dump", "a b"}) becomes 'tool' 'dump' 'a b' >'folder/out'
  // 2>'folder/err'. Both stream files are overwritten by each run, which is why their text is
  // copied into the result here. The call blocks until the tool ends.
  ToolRun Run(const std::vector<std::string>& arguments) const {
    std::string command = Quoted(kTool);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    command += " >" + Quoted((folder_ / "out").string()) + " 2>" + Quoted((folder_ / "err").string());
    // On POSIX std::system returns a wait status, not the exit code, so the code has to be taken
    // out with the macros from sys/wait.h.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Text(folder_ / "out"), Text(folder_ / "err")};
  }

  // Inside single quotes the shell leaves every character alone except the quote itself. That one
  // is written by closing the quotes, adding an escaped quote and opening them again: it's becomes
  // 'it'\''s'.
  static std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }
  // Reads in binary, so the comparisons before and after a run are byte for byte. A file that
  // cannot be opened gives an empty string.
  static std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The literals are joined by the preprocessor stage of the compiler, so the build has to define
  // DRIFTSCALE_BINARY_DIR as a quoted string.
  static constexpr const char* kTool = DRIFTSCALE_BINARY_DIR "/driftscale-save";
  fs::path folder_;
  fs::path save_;
};

TEST_F(SaveToolTest, DumpPrintsTheReferenceFileAsItsJson) {
  const ToolRun run = Run({"dump", save_test::VectorPath("variant-unicode.bin").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  nlohmann::ordered_json dumped = nlohmann::ordered_json::parse(run.out);
  // The tool adds a readable text to the time that the reference JSON does not have. With it
  // removed the rest must match, member order included, because ordered_json compares objects as
  // sequences.
  dumped["LastOpenTime"].erase("text");
  EXPECT_EQ(dumped, nlohmann::ordered_json::parse(Text(save_test::VectorPath("variant-unicode.json"))));
}

// The scripts that make and check saves read the fields per stage, fish, gun, power-up and goal
// from here.
TEST_F(SaveToolTest, FieldsListTheRecordInOrderAndTheTablesByTheRecordsNames) {
  const ToolRun listed = Run({"fields"});
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  const auto fields = nlohmann::ordered_json::parse(listed.out);
  // A fresh save is dumped as the second source, so the order of the field list is checked against
  // what the tool really prints for a record.
  ASSERT_EQ(Run({"new", save_.string()}).exitCode, 0);
  const auto fresh = nlohmann::ordered_json::parse(Run({"dump", save_.string()}).out);
  std::map<std::string, std::string> types;
  std::vector<std::string> order;
  for (const auto& field : fields["record"]) {
    order.push_back(field["name"]);
    types[field["name"]] = field["type"];
  }
  std::vector<std::string> dumped;
  for (const auto& [name, value] : fresh.items()) dumped.push_back(name);
  EXPECT_EQ(order, dumped);
  // A name missing from the record makes types[] insert an empty string, which fails the
  // comparison. The string check comes first because get would throw on null; its ASSERT leaves
  // only this lambda, and the test carries on.
  auto expectType = [&types](const nlohmann::ordered_json& name, const std::string& type) {
    ASSERT_TRUE(name.is_string()) << name;
    EXPECT_EQ(types[name.get<std::string>()], type) << name;
  };
  // Each size is asserted before the table is indexed, so a short table ends the test instead of
  // being read past its end.
  ASSERT_EQ(fields["stages"].size(), 5u);
  EXPECT_EQ(fields["stages"][1]["scene"], "6Gameplay_2ArthurLake");
  for (const auto& stage : fields["stages"]) {
    expectType(stage["unlocked"], "Boolean");
    expectType(stage["distance"], "Int32");
  }
  ASSERT_EQ(fields["fish"].size(), 7u);
  EXPECT_EQ(fields["fish"][6]["group"], "fish7");
  for (const auto& fish : fields["fish"]) {
    expectType(fish["unlocked"], "Boolean");
    for (const char* level : {"attack", "health"}) expectType(fish[level], "Int32");
  }
  ASSERT_EQ(fields["guns"].size(), 4u);
  for (const auto& gun : fields["guns"]) {
    expectType(gun["unlocked"], "Boolean");
    for (const char* level : {"fillspeed", "damage", "fillspeedPrice", "damagePrice", "fired"}) expectType(gun[level], "Int32");
  }
  ASSERT_EQ(fields["powerups"].size(), 3u);
  EXPECT_EQ(fields["powerups"][0], nlohmann::ordered_json::parse(R"({"id": "health", "shopName": "heart",
      "stock": "powerupHealthAmount", "basePrice": 30, "maxStock": 9})"));
  for (const auto& powerup : fields["powerups"]) expectType(powerup["stock"], "Int32");
  ASSERT_EQ(fields["goals"].size(), 44u);
  for (const auto& goal : fields["goals"]) expectType(goal["flag"], "Boolean");
  EXPECT_EQ(fields["goals"][0], nlohmann::ordered_json::parse(R"({"number": 0, "text": "played one game", "flag": "playedonegame",
      "counter": "gamePlayed", "value": 1, "owned": null, "coins": 100})"));
  // A goal hangs on either a counter with a value to reach or an owned item: goal 0 has a counter
  // and a null owned, goal 31 the reverse.
  EXPECT_EQ(fields["goals"][31]["owned"], "gun4_unlocked");
  EXPECT_EQ(fields["goals"][31]["counter"], nullptr);
}

TEST_F(SaveToolTest, NewWritesANewRecordThatSetChanges) {
  ASSERT_EQ(Run({"new", save_.string()}).exitCode, 0);
  // One call sets a number, a text, an empty optional (null), a flag and a time; fields not named
  // must keep their new-save values, since the whole record is compared.
  const ToolRun set = Run({"set", save_.string(), "CoinAmount=12345", "fishSelected=fango", "gun2Selected=null",
                           "isGameRated=true", "LastOpenTime=2026-12-23T10:20:30.1234567"});
  ASSERT_EQ(set.exitCode, 0) << set.err;
  SaveData expected;
  expected.CoinAmount = 12345;
  expected.fishSelected = "fango";
  expected.gun2Selected.reset();
  expected.isGameRated = true;
  // Ticks are 100 ns steps from the start of year 1. The last seven digits, 1234567, are the
  // fraction; the 63,933,618,030 seconds before them are 739,972 days plus 37,230 s, which is
  // 10:20:30. A time without a zone is expected as Local.
  expected.LastOpenTime = SaveDateTime::FromTicks(639'336'180'301'234'567, DateTimeKind::Local);
  EXPECT_EQ(SaveFile(save_).Read().data, expected);
  // A fourth entry would mean that writing the save left a temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3);  // save, out, err
}

TEST_F(SaveToolTest, NewRefusesToReplaceProgressUnlessForced) {
  ASSERT_EQ(Run({"new", save_.string()}).exitCode, 0);
  ASSERT_EQ(Run({"set", save_.string(), "CoinAmount=9999"}).exitCode, 0);
  const std::string progress = Text(save_);
  fs::create_symlink(save_, folder_ / "link.games");
  // A dangling link is the case a plain exists test misses, since that follows the link and
  // reports false. Writing through it would create the file nowhere, which is checked after the
  // loop.
  fs::create_symlink(folder_ / "nowhere", folder_ / "dangling.games");
  for (const fs::path& taken : {save_, folder_ / "link.games", folder_ / "dangling.games"}) {
    const ToolRun refused = Run({"new", taken.string()});
    EXPECT_EQ(refused.exitCode, 2) << taken;
    EXPECT_NE(refused.err.find("exists already"), std::string::npos) << refused.err;
    EXPECT_EQ(Text(save_), progress);
  }
  EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
  const ToolRun forced = Run({"new", "--force", (folder_ / "link.games").string()});
  ASSERT_EQ(forced.exitCode, 0) << forced.err;
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.games"));  // written through the link
  // 200 is the amount in a new record, so the 9999 set earlier has been replaced in the link's
  // target.
  EXPECT_EQ(SaveFile(save_).Read().data.value_or(SaveData{}).CoinAmount, 200);
}

// A FIFO, a folder or a device where the file should be is refused at once, never waited on.
TEST_F(SaveToolTest, ThingsThatAreNoFileAreRefusedWithoutWaiting) {
  // Opening a FIFO normally waits for the other end, and /dev/zero never reaches an end, so a tool
  // that simply opened and read either would hang this test.
  ASSERT_EQ(::mkfifo(save_.c_str(), 0600), 0);
  fs::create_directory(folder_ / "folder.games");
  fs::create_symlink("/dev/zero", folder_ / "device.games");
  for (const fs::path& odd : {save_, folder_ / "folder.games", folder_ / "device.games"}) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"dump", odd.string()}, {"set", odd.string(), "CoinAmount=1"}, {"new", "--force", odd.string()}}) {
      const ToolRun run = Run(arguments);
      EXPECT_EQ(run.exitCode, 2) << arguments[0] << " " << odd;
      EXPECT_FALSE(run.err.empty());
    }
  }
  // Even new --force must not replace the odd entry with a regular file; symlink_status looks at
  // the entry without opening it.
  EXPECT_EQ(fs::symlink_status(save_).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_directory(folder_ / "folder.games"));
}

// A running game would write its own record back over the tool's change.
TEST_F(SaveToolTest, ChangesAreRefusedWhileAGameHoldsTheFolder) {
  ASSERT_EQ(Run({"new", save_.string()}).exitCode, 0);
  const std::string before = Text(save_);
  // The test process plays the game here: it claims the same file name that save_ points to, and
  // the tool, a separate process, has to notice.
  plat::StorageFolder folder(folder_);
  ASSERT_EQ(folder.Claim("tolvo.games"), plat::FileClaim::State::Held);
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"set", save_.string(), "CoinAmount=1"}, {"new", "--force", save_.string()}}) {
    const ToolRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments[0];
    EXPECT_NE(run.err.find("a game is running"), std::string::npos) << run.err;
  }
  EXPECT_EQ(Text(save_), before);
  EXPECT_EQ(Run({"dump", save_.string()}).exitCode, 0);  // reading is fine
}

TEST_F(SaveToolTest, ErrorsExitWithTwoAndLeaveTheFileAsItWas) {
  ASSERT_EQ(Run({"new", save_.string()}).exitCode, 0);
  const std::string before = Text(save_);
  // The first two rows put a valid assignment before a bad one, to show that nothing is written
  // unless all assignments hold. 99999999999 is beyond the Int32 limit of 2,147,483,647.
  const std::vector<std::vector<std::string>> failing = {
      {"set", save_.string(), "CoinAmount=5", "noSuchField=1"},
      {"set", save_.string(), "CoinAmount=5", "DuckAmount=lots"},
      {"set", save_.string(), "CoinAmount=99999999999"},
      {"set", save_.string(), "isGameRated=maybe"},
      {"set", save_.string(), "LastOpenTime=soon"},
      {"set", save_.string(), "CoinAmount"},
      {"set", save_.string()},
      {"dump", (folder_ / "absent").string()},
      {"frobnicate", save_.string()},
  };
  for (const auto& arguments : failing) {
    const ToolRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.back();
    EXPECT_FALSE(run.err.empty()) << arguments.back();
    EXPECT_EQ(Text(save_), before) << arguments.back();
  }
}

TEST_F(SaveToolTest, DumpOfADamagedFileIsAnErrorAndMovesNothing) {
  std::vector<std::uint8_t> bytes = save_test::ReadVector("new.bin");
  // The first 100 bytes end long before a record of 149 members can be complete.
  bytes.resize(100);
  std::ofstream(save_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  const ToolRun run = Run({"dump", save_.string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("no save file"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
  EXPECT_TRUE(fs::exists(save_));
}

}  // namespace
