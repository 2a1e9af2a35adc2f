#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"
#include "core/save/SaveStream.h"
#include "save/SaveTestStreams.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    folder_ = fs::temp_directory_path() / ("driftscale-save-" + std::to_string(::getpid()) + "-" + test);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  SaveFile File() const { return SaveFile(folder_ / SaveFile::kFileName); }

  static Bytes Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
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
  EXPECT_EQ(Contents(File().Path()), SaveStream::Encode(second));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"tolvo.games"});
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(SaveFileTest, WriteCutOffBeforeTheRenameLeavesTheOldRecord) {
  const SaveData old = save_test::UnusualRecord();
  ASSERT_TRUE(File().Write(old));
  ASSERT_TRUE(File().WriteTemp(SaveStream::Encode(SaveData{})));  // the app dies here
  EXPECT_EQ(File().Read().data, old);
  // The next start finds the old record and clears what the cut-off write left.
  EXPECT_EQ(File().Load().data, old);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"tolvo.games"});
}

TEST_F(SaveFileTest, WriteCutOffHalfwayThroughTheTempFileLeavesTheOldRecord) {
  const SaveData old = save_test::UnusualRecord();
  ASSERT_TRUE(File().Write(old));
  const Bytes stream = SaveStream::Encode(SaveData{});
  Put(File().TempPath(), Bytes(stream.begin(), stream.begin() + 1000));
  EXPECT_EQ(File().Load().data, old);
  ASSERT_TRUE(File().Write(SaveData{}));
  EXPECT_EQ(File().Read().data, SaveData{});
}

TEST_F(SaveFileTest, FailedWriteIsLoggedAndTheOldFileStays) {
  const SaveData old = save_test::UnusualRecord();
  ASSERT_TRUE(File().Write(old));
  fs::create_directory(File().TempPath());  // the temporary file cannot be made
  EXPECT_FALSE(File().Write(SaveData{}));
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("not written"), std::string::npos) << log_.Lines()[0];
  EXPECT_EQ(File().Read().data, old);
}

TEST_F(SaveFileTest, WriteIntoAMissingFolderIsLogged) {
  const SaveFile file(folder_ / "gone" / SaveFile::kFileName);
  EXPECT_FALSE(file.Write(SaveData{}));
  EXPECT_EQ(log_.Lines().size(), 1u);
}

struct DamagedFileCase {
  const char* name;
  Bytes (*contents)();
};

class SaveFileDamagedTest : public SaveFileTest, public testing::WithParamInterface<DamagedFileCase> {};

TEST_P(SaveFileDamagedTest, IsMovedAsideWithOneLogLine) {
  Put(File().DamagedPath(), {'o', 'l', 'd'});
  const Bytes damaged = GetParam().contents();
  Put(File().Path(), damaged);
  const SaveFileRead read = File().Load();
  EXPECT_EQ(read.state, SaveFileState::Damaged);
  EXPECT_FALSE(read.data);
  EXPECT_FALSE(fs::exists(File().Path()));
  EXPECT_EQ(Contents(File().DamagedPath()), damaged);  // replacing the older one
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find("moved aside as " + File().DamagedPath().string()), std::string::npos)
      << log_.Lines()[0];
}

Bytes Truncated() {
  Bytes bytes = save_test::ReadVector("new.bin");
  bytes.resize(bytes.size() / 2);
  return bytes;
}

Bytes MissingMember() {
  save_test::TestStream stream = save_test::StreamOf(SaveData{});
  stream.members.pop_back();
  return stream.Bytes();
}

INSTANTIATE_TEST_SUITE_P(Files, SaveFileDamagedTest,
                         testing::Values(DamagedFileCase{"Empty", [] { return Bytes{}; }},
                                         DamagedFileCase{"Truncated", Truncated},
                                         DamagedFileCase{"NotAStream", [] { return Bytes{'{', '}', '\n'}; }},
                                         DamagedFileCase{"MissingMember", MissingMember}),
                         [](const testing::TestParamInfo<DamagedFileCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
