/*
 * Checks how the settings file is read: redeem codes, two web pages and the address to probe.
 * Absent keys keep their defaults without a word, but a file that is missing, unreadable or wrong
 * in one place gives the defaults for everything and exactly one log line. Most tests write a file
 * into a scratch folder, load it and compare both the settings and the log. The last group puts
 * things other than ordinary files at the path, to show that loading neither hangs nor fails.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/ScratchFolder.h"
#include "platform/device/Settings.h"
#include "platform/device/UrlOpener.h"
#include "support/LogCapture.h"

namespace {

// The default of each setting is empty. A setting added later needs a line here, or the
// broken-file tests will not notice that it was left filled.
void ExpectDefaults(const plat::Settings& settings) {
  EXPECT_TRUE(settings.redeemCodes.empty());
  EXPECT_TRUE(settings.storePage.empty());
  EXPECT_TRUE(settings.privacyPage.empty());
  EXPECT_TRUE(settings.probeAddress.empty());
}

TEST(Settings, TheShippedFileProbesNothingAndNamesWebPages) {
  testing_support::LogCapture log;
  // The source folder is a string literal defined by the build and joined to the path by the
  // compiler, so the test reads the real file from whichever folder it runs in.
  const auto settings = plat::Settings::Load(DRIFTSCALE_SOURCE_DIR "/assets/settings.json");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(settings.probeAddress.empty());
  EXPECT_TRUE(plat::UrlOpener::IsWebAddress(settings.storePage));
  EXPECT_TRUE(plat::UrlOpener::IsWebAddress(settings.privacyPage));
  // The number is fixed on purpose of the check: adding or removing a code in the shipped file
  // means changing it here as well.
  EXPECT_EQ(settings.redeemCodes.size(), 5u);
}

TEST(Settings, AMissingFileGivesTheDefaultsAndOneLogLine) {
  plat::ScratchFolder scratch;
  testing_support::LogCapture log;
  ExpectDefaults(plat::Settings::Load(scratch.Path() / "settings.json"));
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Settings, AbsentKeysKeepTheirDefaults) {
  plat::ScratchFolder scratch;
  // The unknown key is skipped without a log line, so a file with additional keys still loads.
  std::ofstream(scratch.Path() / "settings.json") << R"({"probeAddress": "127.0.0.1:9", "unknown": 1})";
  testing_support::LogCapture log;
  const auto settings = plat::Settings::Load(scratch.Path() / "settings.json");
  EXPECT_EQ(settings.probeAddress, "127.0.0.1:9");
  EXPECT_TRUE(settings.storePage.empty());
  EXPECT_TRUE(settings.redeemCodes.empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Settings, KeepsTheCodesInTheirOrder) {
  plat::ScratchFolder scratch;
  std::ofstream(scratch.Path() / "settings.json") << R"({"redeemCodes": ["B-2", "A-1", "C-3"]})";
  const auto settings = plat::Settings::Load(scratch.Path() / "settings.json");
  // The codes are written unsorted, so a reader that sorted them would fail here. Code that refers
  // to a code by its place in the list can rely on the file's order.
  EXPECT_EQ(settings.redeemCodes, (std::vector<std::string>{"B-2", "A-1", "C-3"}));
}

struct BrokenCase {
  const char* label;
  const char* content;
};

class BrokenSettings : public testing::TestWithParam<BrokenCase> {};

// Every key is cleared, even those that read well, and the line never quotes the file: it holds codes.
TEST_P(BrokenSettings, GiveAllDefaultsAndOneLineThatQuotesNoCode) {
  plat::ScratchFolder scratch;
  std::ofstream(scratch.Path() / "settings.json") << GetParam().content;
  testing_support::LogCapture log;
  ExpectDefaults(plat::Settings::Load(scratch.Path() / "settings.json"));
  // Stops the test here if the log is empty, because the next line reads its first entry.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].find("SECRET"), std::string::npos) << log.Lines()[0];
}

// Apart from the empty file, each case carries the word the log is searched for. Some are valid
// JSON with one value of the wrong type: in "CodesNotAList" the store page reads well but must
// still come back empty, since one bad value discards the whole file.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSettings,
    testing::Values(BrokenCase{"Empty", ""}, BrokenCase{"Truncated", R"({"redeemCodes": ["SECRET-1")"},
                    BrokenCase{"TrailingComma", R"({"storePage": "https://a.example", "redeemCodes": ["SECRET-1",]})"},
                    BrokenCase{"NotAnObject", R"(["SECRET-1"])"},
                    BrokenCase{"CodesNotAList", R"({"storePage": "https://a.example", "redeemCodes": "SECRET-1"})"},
                    BrokenCase{"CodeNotAText", R"({"redeemCodes": ["SECRET-1", 2]})"},
                    BrokenCase{"PageNotAText", R"({"redeemCodes": ["SECRET-1"], "privacyPage": 7})"},
                    BrokenCase{"ProbeNull", R"({"redeemCodes": ["SECRET-1"], "probeAddress": null})"}),
    [](const testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.label); });

}  // namespace

namespace {

// Whatever sits where the settings file should be, the game starts on the defaults with one line;
// nothing is waited on (a FIFO) or read without end (a device).
struct OddSettingsCase {
  const char* label;
  // A plain function pointer is enough, as the lambdas in the table capture nothing.
  void (*make)(const std::filesystem::path& file);
};

class OddSettingsFile : public testing::TestWithParam<OddSettingsCase> {};

TEST_P(OddSettingsFile, GivesTheDefaultsAndOneLogLine) {
  plat::ScratchFolder scratch;
  const auto file = scratch.Path() / "settings.json";
  // The odd file is made before the log capture starts, so the one line counted below comes from
  // loading.
  GetParam().make(file);
  testing_support::LogCapture log;
  ExpectDefaults(plat::Settings::Load(file));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("using the defaults"), std::string::npos) << log.Lines()[0];
}

// Opening a FIFO to read normally waits for a writer, and /dev/zero has no end, so both would hang
// a simple reader. /proc/self/mem can be opened but fails when read from its start, which tests an
// error after a successful open. The link that points to itself cannot be resolved at all.
INSTANTIATE_TEST_SUITE_P(
    Files, OddSettingsFile,
    testing::Values(
        OddSettingsCase{"Folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
        OddSettingsCase{"Fifo", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        OddSettingsCase{"Device", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        OddSettingsCase{"InputOutputError",
                        [](const std::filesystem::path& file) { std::filesystem::create_symlink("/proc/self/mem", file); }},
        OddSettingsCase{"LinkLoop", [](const std::filesystem::path& file) { std::filesystem::create_symlink(file, file); }}),
    [](const testing::TestParamInfo<OddSettingsCase>& test) { return std::string(test.param.label); });

}  // namespace
