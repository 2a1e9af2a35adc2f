// The settings panel's export and import of the save, pressed in the real hall with the device's
// recording file transfer standing in for the page's download and file chooser.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/CoinDuckManager.h"
#include "core/save/SaveStream.h"
#include "meta/panels/MenuSceneFixture.h"
#include "meta/panels/SaveTransfer.h"
#include "platform/device/recording/RecordingFileTransfer.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/ui/Label.h"
#include "save/SaveTestStreams.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using game::SaveTransfer;

// Another player's progress: rich, a fish of its own chosen, the game rated.
SaveData Brought() {
  SaveData data;
  data.CoinAmount = 12345;
  data.DuckAmount = 77;
  data.fish5_unlocked = true;
  data.fishSelected = "fango";
  data.isGameRated = true;
  data.gamePlayed = 3;
  return data;
}

class SaveTransferTest : public game_test::MenuSceneFixture {
 protected:
  plat::RecordingFileTransfer& Transfer() {
    return dynamic_cast<plat::RecordingFileTransfer&>(engine().System<plat::Device>().fileTransfer());
  }
  Bytes FileBytes() {
    game::GlobalManager::Instance->DATA->WaitForWrites();
    std::ifstream in(SaveFilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void OpenSettings() {
    StartIn("3Hall");
    Press("settingsButton");
    Seconds(0.4);  // the pop-in is over
  }
  // The player picks `file` in the chooser that the import control opens.
  void Import(Bytes file) {
    Transfer().toChoose = std::move(file);
    Press("ImportSaveBtn");
    scene_.Frames(1);
  }
  std::string Status() { return TextOf("SaveTransferStatus"); }
  std::string TextOf(const char* name) {
    const auto* label = Find(name).GetComponent<plat::Label>();
    return label != nullptr ? label->text : "(no text)";
  }
  game::CoinDuckManager& Wallet() {
    return *plat::FindComponentWithTag<game::CoinDuckManager>(engine(), "CoinDuckManager");
  }
  // What the wallet shows: coins and ducks.
  std::pair<std::string, std::string> WalletShows() { return {Wallet().CoinText->text, Wallet().DuckText->text}; }
  bool Logged(const std::string& start) {
    for (const std::string& line : log_.Lines()) {
      if (line.starts_with(start)) return true;
    }
    return false;
  }
};

TEST_F(SaveTransferTest, ExportHandsThePlayerTheSaveFileUnderItsOwnName) {
  Record().CoinAmount = 4321;
  OpenSettings();
  Press("ExportSaveBtn");
  ASSERT_EQ(Transfer().offered.size(), 1u);
  EXPECT_EQ(Transfer().offered[0].name, "tolvo.games");
  EXPECT_EQ(Transfer().offered[0].bytes, FileBytes());  // the very bytes the save folder holds
  EXPECT_EQ(SaveFile::FromBytes(Transfer().offered[0].bytes).data, Record());
  EXPECT_EQ(Status(), SaveTransfer::kExported);
  EXPECT_GE(TimesPlayed("button"), 1);
}

TEST_F(SaveTransferTest, AnImportedSaveIsPlayedOnAndTheHallOpensAnewOnIt) {
  OpenSettings();
  // A count still running in the wallet must not bring its old balance back.
  Wallet().AddCoin(500);
  const int loadedSounds = TimesPlayed("purchase");
  Import(SaveStream::Encode(Brought()));

  EXPECT_EQ(Transfer().choices, std::vector<std::size_t>{SaveFile::kMostBytes});
  EXPECT_EQ(Record(), Brought());
  EXPECT_EQ(game::PassData::Instance->fishSelected, "fango");
  EXPECT_EQ(Status(), SaveTransfer::kLoaded);
  EXPECT_EQ(TimesPlayed("purchase"), loadedSounds + 1);
  Seconds(0.6);
  EXPECT_EQ(WalletShows(), (std::pair<std::string, std::string>("12345", "77")));
  EXPECT_EQ(FileRecord(), Brought());

  Seconds(SaveTransfer::kReopenWait + 0.5);
  EXPECT_EQ(Active(), "3Hall");
  EXPECT_FALSE(Shown("PanelSetting"));   // a fresh hall
  EXPECT_EQ(TextOf("fishName"), "Fango");
  EXPECT_FALSE(Shown("rateButton"));     // rated in the brought save
  EXPECT_EQ(WalletShows().first, "12345");
  RelaunchIn("3Hall");
  EXPECT_EQ(Record(), Brought());
}

// Another writer's layout of the same record (another library name, members in another order,
// records the game does not write) is a save like the game's own.
TEST_F(SaveTransferTest, ASaveLaidOutByAnotherWriterIsLoaded) {
  save_test::TestStream stream = save_test::StreamOf(Brought());
  std::swap(stream.members[0], stream.members[148]);
  stream.trailing = {0x0b, 0x00, 0x11};
  OpenSettings();
  Import(stream.Bytes());
  EXPECT_EQ(Record(), Brought());
  EXPECT_EQ(Status(), SaveTransfer::kLoaded);
}

struct RefusedCase {
  const char* name;
  std::function<Bytes()> file;
};

class SaveTransferRefusalTest : public SaveTransferTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(SaveTransferRefusalTest, AFileThatIsNoSaveIsRefusedAndNothingChanges) {
  Record().CoinAmount = 321;
  OpenSettings();
  const Bytes before = FileBytes();
  const ::SaveData kept = Record();
  const int refusals = TimesPlayed("not_enough");
  Import(GetParam().file());

  EXPECT_EQ(Status(), SaveTransfer::kNoSave);
  EXPECT_EQ(TimesPlayed("not_enough"), refusals + 1);
  EXPECT_TRUE(Logged("Save not imported: the chosen file is no save file: "));
  EXPECT_EQ(Record(), kept);
  Seconds(SaveTransfer::kReopenWait + 1.0);
  EXPECT_TRUE(Shown("PanelSetting"));  // the hall stays as it was
  EXPECT_EQ(WalletShows().first, "321");
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(std::filesystem::exists(SaveFilePath()));
  EXPECT_FALSE(std::filesystem::exists(SaveFile(SaveFilePath()).DamagedPath()));
}

Bytes CutShort() {
  Bytes bytes = SaveStream::Encode(Brought());
  bytes.resize(bytes.size() / 2);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveTransferRefusalTest,
    testing::Values(
        RefusedCase{"Empty", [] { return Bytes{}; }},
        RefusedCase{"CutShort", [] { return CutShort(); }},
        RefusedCase{"APicture", [] { return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13}; }},
        RefusedCase{"AMemberMissing",
                    [] {
                      save_test::TestStream stream = save_test::StreamOf(Brought());
                      stream.members.erase(stream.members.begin() + 40);
                      return stream.Bytes();
                    }},
        // A save followed by more than any save holds: only the first bytes are ever taken.
        RefusedCase{"LargerThanAnySave",
                    [] {
                      Bytes bytes = SaveStream::Encode(Brought());
                      bytes.resize(SaveFile::kMostBytes + 4096, 0);
                      return bytes;
                    }}),
    [](const testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

TEST_F(SaveTransferTest, AChooserClosedWithoutAFileChangesNothing) {
  OpenSettings();
  const ::SaveData kept = Record();
  Press("ImportSaveBtn");
  Seconds(3.0);
  EXPECT_EQ(Transfer().choices.size(), 1u);
  EXPECT_EQ(Status(), SaveTransfer::kChoosing);
  EXPECT_EQ(Record(), kept);
  EXPECT_TRUE(Shown("PanelSetting"));
}

// The chooser can stay open while the player leaves the hall: what is chosen then is not loaded
// by a later hall on its own.
TEST_F(SaveTransferTest, AFileChosenForAHallThatIsGoneIsNotLoadedByTheNext) {
  OpenSettings();
  const ::SaveData kept = Record();
  Press("ImportSaveBtn");
  RegisterEmptyScene("elsewhere");
  engine().LoadScene("elsewhere");
  scene_.Frames(2);
  Transfer().toChoose = SaveStream::Encode(Brought());
  Transfer().Choose(SaveFile::kMostBytes);  // the page's chooser answers late
  OpenSettings();
  Seconds(1.0);
  EXPECT_EQ(Record(), kept);
  EXPECT_EQ(Transfer().TakeChosen(), std::nullopt);
}

// The desktop's save is a plain file in its data folder: the panel offers no transfer there.
TEST_F(SaveTransferTest, WithoutTransfersOnTheDeviceThePanelHasNoSaveControls) {
  Transfer().available = false;
  OpenSettings();
  EXPECT_EQ(engine().FindByName("ExportSaveBtn", true), nullptr);
  EXPECT_EQ(engine().FindByName("ImportSaveBtn", true), nullptr);
  EXPECT_TRUE(Shown("PrivacyBtn"));
}

}  // namespace
