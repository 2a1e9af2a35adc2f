#include "meta/panels/SaveTransfer.h"

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/PassData.h"
#include "core/SceneNames.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveStream.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/audio/SoundSource.h"
#include "platform/present/ui/Label.h"

namespace game {
namespace {

constexpr const char* kReopen = "LoadHall";

GameDataManager& Data() { return *GlobalManager::Instance->DATA; }

}  // namespace

SaveTransfer::SaveTransfer() {
  DefineOperation("ExportSave", [this] { ExportSave(); });
  DefineOperation("ImportSave", [this] { ImportSave(); });
  DefineOperation(kReopen, [this] { change_.loadAsync(std::string(SceneNames::kHall)); });
}

// A file chosen for a hall that is gone (the chooser stayed open while the player left) is dropped:
// it is loaded only from the panel it was chosen in.
void SaveTransfer::OnStart() { engine().System<plat::Device>().fileTransfer().TakeChosen(); }

void SaveTransfer::OnUpdate() {
  if (auto chosen = engine().System<plat::Device>().fileTransfer().TakeChosen()) Import(*chosen);
}

// The record as it stands, encoded as the writer encodes it; it is written too, so the save
// folder's file holds the very same bytes (a lifetime counter raised since the last write included).
void SaveTransfer::ExportSave() {
  const ::SaveData* record = Data().SaveData();
  if (record == nullptr) return;
  Data().SaveGameData(false);
  engine().System<plat::Device>().fileTransfer().Offer(SaveFile::kFileName, SaveStream::Encode(*record));
  Tell(kExported);
}

void SaveTransfer::ImportSave() {
  if (reopening_) return;
  if (Data().SavingStopped()) {
    Refuse(kNotSaving);
    return;
  }
  Tell(kChoosing);
  engine().System<plat::Device>().fileTransfer().Choose(SaveFile::kMostBytes);
}

void SaveTransfer::Import(const std::vector<std::uint8_t>& bytes) {
  if (reopening_) return;
  SaveFileRead read = SaveFile::FromBytes(bytes);
  if (!read.data) {
    plat::Log("Save not imported: " + WhyNoRecord(read, "the chosen file"));
    Refuse(kNoSave);
    return;
  }
  if (!Data().ReplaceSaveData(std::move(*read.data))) {
    Refuse(kNotSaving);
    return;
  }
  plat::Log("Save imported");
  if (auto* wallet = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager")) wallet->CountToSavedAmounts();
  if (PassData::Instance != nullptr) PassData::Instance->ReadSavedChoices();
  Tell(kLoaded);
  Play(loadedSfx);
  // Everything else the hall shows (the chosen fish, the rate control) is read as it opens.
  reopening_ = true;
  change_.Leave(fadeToBlack.Get(), music.Get(), kReopen, kReopenWait);
}

void SaveTransfer::Refuse(std::string_view message) {
  Tell(message);
  Play(refusedSfx);
}

void SaveTransfer::Tell(std::string_view message) {
  if (status != nullptr) status->text = std::string(message);
}

void SaveTransfer::Play(const std::string& clip) {
  if (audioSource != nullptr && !clip.empty()) audioSource->PlayOneShot(clip);
}

}  // namespace game
