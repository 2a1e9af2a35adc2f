/*
 * Checks a folder wrapper that makes its directory on construction and then reaches files in it by
 * plain name. Apart from the name table, the tests each work in a ScratchFolder of their own,
 * where they can plant files, links or folders beside what StorageFolder does. The table tries the
 * name rule alone through the static IsSafeFileName. The last test shows how a broken rule comes
 * back to callers: an empty optional, a stream that is not open, or false, with no exception to
 * catch.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/device/ScratchFolder.h"
#include "platform/device/StorageFolder.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// The empty braces make an end-of-stream iterator, so this copies raw bytes to the end, with line
// ends and NULs kept. A stream that did not open gives an empty string.
std::string ReadAll(std::ifstream& in) { return {std::istreambuf_iterator<char>(in), {}}; }

TEST(StorageFolder, MakesAMissingFolderForTheUserAlone) {
  plat::ScratchFolder scratch;
  // Two levels are missing here, so the constructor has to make the parent folder as well.
  const plat::StorageFolder storage(scratch.Path() / "share" / "driftscale");
  ASSERT_TRUE(fs::is_directory(storage.Path()));
  // Compared for equality, so a single group or other permission bit fails the test.
  EXPECT_EQ(fs::status(storage.Path()).permissions(), fs::perms::owner_all);
}

TEST(StorageFolder, KeepsAnExistingFolderAndItsFiles) {
  plat::ScratchFolder scratch;
  std::ofstream(scratch.Path() / "tolvo.games") << "kept";
  const plat::StorageFolder storage(scratch.Path());
  EXPECT_TRUE(storage.Exists("tolvo.games"));
}

TEST(StorageFolder, ARelativeFolderIsMadeAbsolute) {
  plat::ScratchFolder scratch;
  // The working directory belongs to the whole process, so it is put back before the check. A path
  // that was still relative would then compare as plain "data" and fail.
  const auto previous = fs::current_path();
  fs::current_path(scratch.Path());
  const plat::StorageFolder storage("data");
  fs::current_path(previous);
  EXPECT_EQ(storage.Path(), scratch.Path() / "data");
}

TEST(StorageFolder, AFileInTheWayIsAnError) {
  plat::ScratchFolder scratch;
  std::ofstream(scratch.Path() / "taken") << "x";
  // An ordinary file holds the name, so no folder can be made there and construction throws
  // instead of leaving a half-usable object.
  EXPECT_THROW(plat::StorageFolder(scratch.Path() / "taken"), fs::filesystem_error);
}

TEST(StorageFolder, GameFilesAreTheFolderASlashAndTheName) {
  plat::ScratchFolder scratch;
  const plat::StorageFolder storage(scratch.Path());
  // FilePath gives an optional, which may be dereferenced here because the name is one the table
  // below accepts.
  EXPECT_EQ(storage.FilePath("screenshot.png")->string(), scratch.Path().string() + "/screenshot.png");
}

// A link or a FIFO put in the folder under a name the game writes neither redirects the write
// nor holds the game up; the thing is left as it is.
TEST(StorageFolder, NeverWritesThroughALinkNorOpensAFifo) {
  plat::ScratchFolder scratch;
  const plat::StorageFolder storage(scratch.Path());
  std::ofstream(scratch.Path() / "elsewhere") << "precious";
  // The link points at a file that exists, so a write that followed it would replace "precious".
  fs::create_symlink(scratch.Path() / "elsewhere", scratch.Path() / "preferences.json.new");
  // Opening a FIFO in the ordinary way waits for the other end. Nothing here opens that end, so a
  // plain open would hang the test rather than fail it.
  ASSERT_EQ(::mkfifo((scratch.Path() / "screenshot.png").c_str(), 0600), 0);
  testing_support::LogCapture log;
  EXPECT_FALSE(storage.Create("preferences.json.new").is_open());
  EXPECT_FALSE(storage.Create("screenshot.png").is_open());
  EXPECT_FALSE(storage.Open("screenshot.png").is_open());
  std::ifstream kept(scratch.Path() / "elsewhere");
  EXPECT_EQ(ReadAll(kept), "precious");
  // Three opens are refused but two lines are logged, so one of the refusals is silent.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(StorageFolder, WritesReadsAndTestsFiles) {
  plat::ScratchFolder scratch;
  const plat::StorageFolder storage(scratch.Path());
  EXPECT_FALSE(storage.Exists("tolvo.games"));
  EXPECT_FALSE(storage.Open("tolvo.games").is_open());

  // The length of 5 keeps the bytes after the NUL, which a bare literal would lose. The stream is
  // a temporary, closed at the end of the statement, so the next Create finds the bytes already in
  // the file.
  storage.Create("tolvo.games") << std::string("a\0b\r\n", 5);
  storage.Create("tolvo.games") << "short";  // truncates what was there
  auto in = storage.Open("tolvo.games");
  EXPECT_TRUE(storage.Exists("tolvo.games"));
  EXPECT_EQ(ReadAll(in), "short");
}

TEST(StorageFolder, AFolderIsNotAFile) {
  plat::ScratchFolder scratch;
  const plat::StorageFolder storage(scratch.Path());
  // The path exists, yet Exists must say no, since it answers for files.
  fs::create_directory(scratch.Path() / "tolvo.games");
  EXPECT_FALSE(storage.Exists("tolvo.games"));
}

// The name is a std::string so that a case can hold a NUL, and the label becomes part of the
// test's name, so labels must be unique and free of punctuation.
struct NameCase {
  const char* label;
  std::string name;
  bool safe;
};

class StorageFileNames : public testing::TestWithParam<NameCase> {};

TEST_P(StorageFileNames, OnlyPlainNamesStayInTheFolder) {
  EXPECT_EQ(plat::StorageFolder::IsSafeFileName(GetParam().name), GetParam().safe);
}

// The limit lies between 255 and 256 characters. Two dots together are refused even inside a name,
// as in "a..b", while one leading dot is fine.
INSTANTIATE_TEST_SUITE_P(
    Table, StorageFileNames,
    testing::Values(NameCase{"SaveFile", "tolvo.games", true}, NameCase{"Screenshot", "screenshot.png", true},
                    NameCase{"HiddenFile", ".hidden", true}, NameCase{"LeadingDash", "-name", true},
                    NameCase{"Spaced", "my shot.png", true}, NameCase{"Longest", std::string(255, 'a'), true},
                    NameCase{"Empty", "", false}, NameCase{"Dot", ".", false}, NameCase{"DotDot", "..", false},
                    NameCase{"Parent", "../tolvo.games", false}, NameCase{"Grandparent", "../../etc/passwd", false},
                    NameCase{"Absolute", "/etc/passwd", false}, NameCase{"SubFolder", "saves/tolvo.games", false},
                    NameCase{"TrailingSlash", "tolvo.games/", false}, NameCase{"DotDotInside", "a..b", false},
                    NameCase{"Backslash", "..\\tolvo.games", false}, NameCase{"Nul", std::string("a\0b", 3), false},
                    NameCase{"Newline", "a\nb", false}, NameCase{"Delete", "a\x7f", false},
                    NameCase{"TooLong", std::string(256, 'a'), false}),
    [](const testing::TestParamInfo<NameCase>& param) { return std::string(param.param.label); });

TEST(StorageFolder, RefusedNamesTouchNothingAndAreLogged) {
  plat::ScratchFolder scratch;
  // The storage folder sits one level down, so "../escaped" would land in the scratch folder,
  // where the test can look for it.
  const plat::StorageFolder storage(scratch.Path() / "inner");
  testing_support::LogCapture log;

  EXPECT_FALSE(storage.FilePath("../escaped").has_value());
  EXPECT_FALSE(storage.Create("../escaped").is_open());
  EXPECT_FALSE(storage.Open("../inner/../escaped").is_open());
  EXPECT_FALSE(storage.Exists("../escaped"));

  EXPECT_FALSE(fs::exists(scratch.Path() / "escaped"));
  EXPECT_TRUE(fs::is_empty(storage.Path()));
  EXPECT_TRUE(log.Contains("Storage: refused file name \"../escaped\""));
  EXPECT_FALSE(storage.Create("two\nlines").is_open());
  // The newline is written as the four characters \x0a, so the refused name stays on one log line.
  EXPECT_EQ(log.Lines().back(), "Storage: refused file name \"two\\x0alines\"");
}

}  // namespace
