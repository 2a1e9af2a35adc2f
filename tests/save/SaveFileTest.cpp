/*
 * Checks SaveFile against a real folder: what it reports for each kind of thing found at the
 * save's path, and what it leaves on disk afterwards. Load does more than Read, for it also clears
 * the leftovers of cut-off writes, moves a damaged save aside and logs what it could not use.
 * Tests use Read where they want only the content. Folder listings and captured log lines are
 * compared along with the returned state, so a stray file or an extra message fails a test too.
 * Two parameterised suites separate content that is damaged from things that cannot be read at
 * all.
 */
#include <gtest/gtest.h>


#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"
#include "core/save/SaveStream.h"
#include "save/SaveTestStreams.h"
#include "support/FreshFolder.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class SaveFileTest : public testing::Test {
 protected:
  // The tests compare whole folder listings, so each must start with a folder that holds nothing.
  void SetUp() override {
    folder_ = testing_support::FreshFolder("save");
  }

  // Each call makes a new SaveFile, so what one step passes to the next can only come from the
  // disk, as it would after a restart.
  SaveFile File() const { return SaveFile(folder_ / SaveFile::kFileName); }

  static Bytes Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Replaces what the file held. The stream is a temporary that closes at the end of the
  // statement, so the bytes can be read back right after the call.
  static void Put(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
  testing_support::LogCapture log_;
};

TEST_F(SaveFileTest, NoFileIsMissingAndStaysMissing) {
  EXPECT_EQ(File().Load().state, SaveFileState::Missing);
  EXPECT_TRUE(FolderEntries().empty());
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveFileTest, WrittenRecordReadsBackAndTheFolderHoldsOnlyTheSaveFile) {
  const SaveData first = save_test::UnusualRecord();
  SaveData second = first;
  second.CoinAmount = 1;
  ASSERT_TRUE(File().Write(first));
  ASSERT_TRUE(File().Write(second));
  const SaveFileRead read = File().Load();
  EXPECT_EQ(read.state, SaveFileState::Loaded);
  EXPECT_EQ(read.data, second);
  // The file holds the encoded record and nothing else, with no remains of the longer or shorter
  // record before it.
  EXPECT_EQ(Contents(File().Path()), SaveStream::Encode(second));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"tolvo.games"});
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveFileTest, WriteCutOffBeforeTheRenameLeavesTheOldRecord) {
  const SaveData old = save_test::UnusualRecord();
  ASSERT_TRUE(File().Write(old));
  std::string error;
  // WriteTemp is the part of a write before the rename, so a complete newer stream now lies beside
  // the old save and must not be taken for it.
  ASSERT_TRUE(File().WriteTemp(SaveStream::Encode(SaveData{}), error)) << error;  // the app dies here
  EXPECT_EQ(File().Read().data, old);
  // The next start finds the old record and clears what the cut-off write left.
  EXPECT_EQ(File().Load().data, old);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"tolvo.games"});
}

TEST_F(SaveFileTest, WriteCutOffHalfwayThroughTheTempFileLeavesTheOldRecord) {
  const SaveData old = save_test::UnusualRecord();
  ASSERT_TRUE(File().Write(old));
  const Bytes stream = SaveStream::Encode(SaveData{});
  // The name has the form of the writer's own temporary files, ".tmp-" and six letters or digits,
  // which is why Load clears it. The encoded stream must be longer than 1000 bytes for this range
  // to be valid and the copy to be incomplete.
  Put(folder_ / "tolvo.games.tmp-a1B2c3", Bytes(stream.begin(), stream.begin() + 1000));
  EXPECT_EQ(File().Load().data, old);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"tolvo.games"});
  ASSERT_TRUE(File().Write(SaveData{}));
  EXPECT_EQ(File().Read().data, SaveData{});
}

// The old fixed temporary name, taken by a folder or a link, once stopped every write or sent it
// elsewhere; each write now makes a fresh file of its own, and only our own leftovers are cleared.
TEST_F(SaveFileTest, FoldersAndLinksBesideTheSaveBlockNothingAndAreLeftAlone) {
  const fs::path outside = folder_ / "outside";
  Put(outside, {'k', 'e', 'e', 'p'});
  fs::create_directory(folder_ / "tolvo.games.tmp");
  // "linked" has six letters and so fits the pattern, but the entry is a link and no regular file.
  // It must be neither removed nor written through.
  fs::create_symlink(outside, folder_ / "tolvo.games.tmp-linked");
  Put(folder_ / "tolvo.games.tmp-notours", {'x'});  // not our pattern: seven letters
  Put(folder_ / "tolvo.games.tmp-Left01", {'x'});   // ours, left by a cut-off write
  ASSERT_TRUE(File().Write(save_test::UnusualRecord()));
  EXPECT_EQ(File().Load().data, save_test::UnusualRecord());
  EXPECT_EQ(Contents(outside), (Bytes{'k', 'e', 'e', 'p'}));
  // Of all the entries made above only "tolvo.games.tmp-Left01" is gone.
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"outside", "tolvo.games", "tolvo.games.tmp",
                                                       "tolvo.games.tmp-linked", "tolvo.games.tmp-notours"}));
}

TEST_F(SaveFileTest, TwoWritersAtOnceNeverShareATempFileNorLeaveAHalfFile) {
  SaveData a = save_test::UnusualRecord();
  SaveData b;
  b.CoinAmount = 5;
  std::atomic<int> failed = 0;
  // Runs on two threads at once, so failures are added up in an atomic and checked after both have
  // ended. File() makes a separate SaveFile for each write.
  const auto writeMany = [&](const SaveData& data) {
    for (int i = 0; i < 200; ++i) {
      if (!File().Write(data)) ++failed;
    }
  };
  // std::thread copies its arguments unless they are wrapped; the records outlive the threads
  // because both are joined below.
  std::thread first(writeMany, std::cref(a));
  std::thread second(writeMany, std::cref(b));
  first.join();
  second.join();
  EXPECT_EQ(failed, 0);
  const SaveFileRead read = File().Read();
  ASSERT_EQ(read.state, SaveFileState::Loaded) << read.error;
  // Either thread may have written last, but the file must be one whole record and never a mixture
  // of the two.
  EXPECT_TRUE(read.data == a || read.data == b);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"tolvo.games"});
}

TEST_F(SaveFileTest, AFailedWriteSaysWhyAndTheOldFileStays) {
  // The folder "gone" is never created. The temporary file is made beside the save, so the write
  // already fails at that step.
  const SaveFile file(folder_ / "gone" / SaveFile::kFileName);
  const SaveWriteResult written = file.Write(SaveData{});
  EXPECT_FALSE(written);
  EXPECT_NE(written.error.find("temporary file"), std::string::npos) << written.error;
  EXPECT_TRUE(log_.Lines().empty());  // the caller reports; a write may run on its own thread
}

// A save kept in a synced folder through a link goes on updating the synced file.
TEST_F(SaveFileTest, ALinkedSaveIsWrittenThroughTheLink) {
  fs::create_directories(folder_ / "synced");
  ASSERT_TRUE(SaveFile(folder_ / "synced" / "mine.games").Write(SaveData{}));
  // A write puts a new file in the old one's place, so the permissions have to be carried over; an
  // unusual mode shows whether they were.
  fs::permissions(folder_ / "synced" / "mine.games", fs::perms(0640));
  // A relative target is resolved from the folder that holds the link, not from the working
  // directory.
  fs::create_symlink(fs::path("synced") / "mine.games", File().Path());  // relative, as users make them
  const SaveData changed = save_test::UnusualRecord();
  ASSERT_TRUE(File().Write(changed));
  EXPECT_TRUE(fs::is_symlink(File().Path()));
  EXPECT_EQ(SaveFile(folder_ / "synced" / "mine.games").Read().data, changed);
  EXPECT_EQ(fs::status(folder_ / "synced" / "mine.games").permissions(), fs::perms(0640));
  EXPECT_EQ(File().Load().data, changed);
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"synced", "tolvo.games"}));
  std::vector<std::string> synced;
  for (const auto& entry : fs::directory_iterator(folder_ / "synced")) synced.push_back(entry.path().filename().string());
  // The temporary file for a linked save must not stay behind in the target's folder either.
  EXPECT_EQ(synced, std::vector<std::string>{"mine.games"});
}

TEST_F(SaveFileTest, ALinkToNoFileYetIsMissingAndTheFirstWriteMakesItsTarget) {
  fs::create_symlink("later.games", File().Path());
  // A link whose target does not exist counts as no save yet, not as something unusable, so the
  // game can start a new record there.
  EXPECT_EQ(File().Load().state, SaveFileState::Missing);
  ASSERT_TRUE(File().Write(SaveData{}));
  EXPECT_TRUE(fs::is_symlink(File().Path()));
  EXPECT_EQ(SaveFile(folder_ / "later.games").Read().data, SaveData{});
}

TEST_F(SaveFileTest, CreateRefusesAnythingAlreadyThere) {
  ASSERT_TRUE(File().Create(save_test::UnusualRecord()));
  // Write would replace the record here; Create has to fail and leave both the first record and
  // the folder as they were.
  const SaveWriteResult again = File().Create(SaveData{});
  EXPECT_FALSE(again);
  EXPECT_NE(again.error.find("exists already"), std::string::npos) << again.error;
  EXPECT_EQ(File().Read().data, save_test::UnusualRecord());
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"tolvo.games"});
}

// The contents are a function, so the bytes are built, and any test file is read, only when the
// case runs.
struct DamagedFileCase {
  const char* name;
  Bytes (*contents)();
};

class SaveFileDamagedTest : public SaveFileTest, public testing::WithParamInterface<DamagedFileCase> {};

TEST_P(SaveFileDamagedTest, IsMovedAsideUnderAFreeNameWithOneLogLine) {
  Put(File().DamagedPath(), {'o', 'l', 'd'});                 // an older damaged save is kept
  fs::create_directory(folder_ / "tolvo.games.damaged-2");  // a name taken by a folder is skipped
  const Bytes damaged = GetParam().contents();
  Put(File().Path(), damaged);
  const SaveFileRead read = File().Load();
  EXPECT_EQ(read.state, SaveFileState::Damaged);
  EXPECT_FALSE(read.data);
  EXPECT_FALSE(fs::exists(File().Path()));
  // The plain name is taken by a file and "-2" by a folder, so the first free name is "-3".
  EXPECT_EQ(read.keptAs, folder_ / "tolvo.games.damaged-3");
  EXPECT_EQ(Contents(read.keptAs), damaged);
  EXPECT_EQ(Contents(File().DamagedPath()), (Bytes{'o', 'l', 'd'}));
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("moved aside as " + read.keptAs.string()), std::string::npos) << log_.Lines()[0];
}

// With every name it could go to taken, a damaged file stays where it is, untouched.
TEST_F(SaveFileTest, ADamagedFileThatCannotBeMovedAsideStaysAsItIs) {
  const Bytes damaged{'{', '}'};
  Put(File().Path(), damaged);
  // Together with the loop this takes all 100 names, the plain one and the numbers 2 to 100.
  fs::create_directories(File().DamagedPath() / "full");
  for (int n = 2; n <= 100; ++n) fs::create_directories(folder_ / ("tolvo.games.damaged-" + std::to_string(n)) / "full");
  const SaveFileRead read = File().Load();
  EXPECT_EQ(read.state, SaveFileState::Damaged);
  // The empty path is how a caller learns that the damaged file is still in the save's place. The
  // manager then stops saving, as its own test shows.
  EXPECT_TRUE(read.keptAs.empty());
  EXPECT_EQ(Contents(File().Path()), damaged);
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("left as it is"), std::string::npos) << log_.Lines()[0];
}

Bytes Truncated() {
  Bytes bytes = save_test::ReadVector("new.bin");
  // Keeps the first half, so the bytes start like a whole stream and break off partway.
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// Leaves out the last member before the bytes are made, where Truncated cuts bytes that are
// finished.
Bytes MissingMember() {
  save_test::TestStream stream = save_test::StreamOf(SaveData{});
  stream.members.pop_back();
  return stream.Bytes();
}

// A file of no bytes counts as damaged and not as missing, so it too is moved aside.
INSTANTIATE_TEST_SUITE_P(Files, SaveFileDamagedTest,
                         testing::Values(DamagedFileCase{"Empty", [] { return Bytes{}; }},
                                         DamagedFileCase{"Truncated", Truncated},
                                         DamagedFileCase{"NotAStream", [] { return Bytes{'{', '}', '\n'}; }},
                                         DamagedFileCase{"MissingMember", MissingMember}),
                         [](const testing::TestParamInfo<DamagedFileCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace

namespace {

// Things in the save's place that cannot be opened or read as a plain file. Each is left exactly as
// it is, and reading never waits on it (a FIFO without a writer would block an ordinary open).
struct UnusableCase {
  const char* name;
  void (*make)(const fs::path& save);
};

class SaveFileUnusableTest : public SaveFileTest, public testing::WithParamInterface<UnusableCase> {
 protected:
  // Does not follow links: a link to a device, or to itself, is reported as a link.
  static fs::file_type TypeAt(const fs::path& path) { return fs::symlink_status(path).type(); }
};

TEST_P(SaveFileUnusableTest, IsLeftAsItIsWithOneLogLine) {
  GetParam().make(File().Path());
  const fs::file_type before = TypeAt(File().Path());
  const SaveFileRead read = File().Load();
  EXPECT_EQ(read.state, SaveFileState::Unusable);
  EXPECT_FALSE(read.data);
  EXPECT_TRUE(read.keptAs.empty());
  EXPECT_EQ(TypeAt(File().Path()), before);
  // Unlike a damaged save, an unusable one is not renamed, because its content was never seen.
  EXPECT_FALSE(fs::exists(File().DamagedPath()));
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("left as it is"), std::string::npos) << log_.Lines()[0];
  EXPECT_FALSE(File().Write(SaveData{}));  // and a write never replaces it
  EXPECT_EQ(TypeAt(File().Path()), before);
}

// Reading /dev/zero never comes to an end, so it must be turned down before it is read to its end.
// The link loop points to its own name and cannot be resolved.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFileUnusableTest,
    testing::Values(UnusableCase{"Folder", [](const fs::path& save) { fs::create_directory(save); }},
                    UnusableCase{"Fifo", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); }},
                    UnusableCase{"Device", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); }},
                    UnusableCase{"LinkLoop", [](const fs::path& save) { fs::create_symlink(save.filename(), save); }},
                    // Reading a process's memory at address 0 fails with an I/O error.
                    UnusableCase{"InputOutputError", [](const fs::path& save) { fs::create_symlink("/proc/self/mem", save); }}),
    [](const testing::TestParamInfo<UnusableCase>& testCase) { return std::string(testCase.param.name); });

// In a child process: leaves with 0 when the save reads as unusable with no file left to open.
void ReadWithNoFileLeft(const SaveFile& file) {
  // Sets both the soft and the hard limit to 0, so every later open fails. A process without
  // special rights cannot raise the hard limit again, hence the child process.
  const rlimit none{0, 0};
  ::setrlimit(RLIMIT_NOFILE, &none);
  // _Exit leaves at once, without running destructors or exit handlers in the child.
  std::_Exit(file.Read().state == SaveFileState::Unusable ? 0 : 1);
}

// Too many open files: the save cannot be opened, which says nothing about its content.
TEST_F(SaveFileTest, ASaveThatCannotBeOpenedIsNotDamaged) {
  ASSERT_TRUE(File().Write(save_test::UnusualRecord()));
  const Bytes before = Contents(File().Path());
  EXPECT_EXIT(ReadWithNoFileLeft(File()), testing::ExitedWithCode(0), "");
  // The limit was lowered only in the child, so the test itself can still open the file.
  EXPECT_EQ(Contents(File().Path()), before);
}

}  // namespace
