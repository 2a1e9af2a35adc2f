#include "core/GameDataManager.h"

#include <utility>

#include "core/save/SaveFile.h"
#include "core/save/SaveStream.h"
#include "platform/device/Device.h"
#include "platform/device/FileClaim.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

constexpr const char* kWriteRoutine = "WriteAtFrameEnd";

}  // namespace

GameDataManager::~GameDataManager() {
  if (writeAsked_) HandOverRecord();
  // The writer's own end writes what is waiting.
}

::SaveData* GameDataManager::SaveData() {
  if (!m_SaveData) m_SaveData = LoadSaveData();
  return m_SaveData.get();
}

void GameDataManager::SaveGameData(bool) {
  if (!m_SaveData || savingStopped_ || writeAsked_) return;
  writeAsked_ = true;
  StartRoutine(kWriteRoutine, WriteAtFrameEnd());
}

bool GameDataManager::ReplaceSaveData(::SaveData record) {
  if (savingStopped_ || SaveData() == nullptr) return false;
  *m_SaveData = std::move(record);
  SaveGameData(false);
  return true;
}

void GameDataManager::WaitForWrites() {
  HandOverNow();
  if (writer_) writer_->Wait();
  LogWriteProblems();
}

void GameDataManager::OnCreate() {
  SaveDataCreatedCompletely = true;
  m_SaveData = LoadSaveData();
}

void GameDataManager::OnUpdate() { LogWriteProblems(); }

void GameDataManager::OnAppQuit() {
  SaveWithFreshOpenTime();
  WaitForWrites();
}

// Leaving the app may be the last the game hears before the system ends it: written at once.
void GameDataManager::OnFocusChanged(bool hasFocus) {
  if (hasFocus) return;
  SaveWithFreshOpenTime();
  HandOverNow();
}

std::filesystem::path GameDataManager::SaveDataPath() const {
  return engine().System<plat::Device>().storage().Path() / SaveFile::kFileName;
}

std::unique_ptr<::SaveData> GameDataManager::LoadSaveData() {
  if (!SaveDataCreatedCompletely) return nullptr;
  const SaveFile file(SaveDataPath());
  SaveFileRead read = file.Load();
  if (!writer_) writer_ = std::make_unique<SaveWriter>(file, read.id);
  if (!SaveFolderHeld()) savingStopped_ = true;
  if (read.state == SaveFileState::Loaded) return std::make_unique<::SaveData>(std::move(*read.data));
  // A file that cannot be used, or a damaged one that could not be moved aside, is never written
  // over: this game plays on a new record and saves nothing (the load has logged why).
  const bool fileInTheWay =
      read.state == SaveFileState::Unusable || (read.state == SaveFileState::Damaged && read.keptAs.empty());
  if (fileInTheWay) savingStopped_ = true;
  // Otherwise: no file yet (the first start), or a damaged one that the load has moved aside.
  return NewSaveData();
}

// A save that cannot be locked might be another game's too, and the one that quits last would write
// its record over the other's progress: this game is not saved then.
bool GameDataManager::SaveFolderHeld() const {
  const plat::FileClaim* claim = engine().System<plat::Device>().storage().claim();
  if (claim == nullptr || claim->state() == plat::FileClaim::State::Held) return true;
  plat::Log("Save folder " + claim->Folder().string() + " cannot be locked (" + claim->Why() +
            "); another game could write over this one's progress, so this game is not saved");
  return false;
}

std::unique_ptr<::SaveData> GameDataManager::NewSaveData() {
  SaveDataCreatedCompletely = false;
  auto data = std::make_unique<::SaveData>();
  data->LastOpenTime = SaveDateTime::LocalNow();
  if (!savingStopped_) {
    writer_->Submit(SaveStream::Encode(*data));
    writer_->Wait();  // the file is there as soon as the manager is
  }
  SaveDataCreatedCompletely = true;
  return data;
}

void GameDataManager::SaveWithFreshOpenTime() {
  ::SaveData* data = SaveData();
  if (!data) return;
  data->LastOpenTime = SaveDateTime::LocalNow();
  SaveGameData(false);
}

plat::Routine GameDataManager::WriteAtFrameEnd() {
  co_await plat::EndOfFrame();
  HandOverRecord();
}

// A write asked for in this frame goes to the writer now instead of at the frame's end.
void GameDataManager::HandOverNow() {
  if (!writeAsked_) return;
  StopRoutine(kWriteRoutine);
  HandOverRecord();
}

void GameDataManager::HandOverRecord() {
  writeAsked_ = false;
  if (!m_SaveData || !writer_ || savingStopped_) return;
  try {
    writer_->Submit(SaveStream::Encode(*m_SaveData));
  } catch (const std::exception& error) {  // out of memory while encoding
    plat::Log(std::string("Save file not written: the record could not be encoded: ") + error.what());
  }
}

void GameDataManager::LogWriteProblems() {
  if (!writer_) return;
  if (writer_->Lost()) savingStopped_ = true;
  for (const std::string& problem : writer_->TakeProblems()) {
    plat::Log("Save file " + SaveDataPath().string() + " not written: " + problem + "; the file on disk is unchanged");
  }
}
