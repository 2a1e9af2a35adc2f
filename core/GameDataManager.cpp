#include "core/GameDataManager.h"

#include <utility>

#include "core/save/SaveFile.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"

::SaveData* GameDataManager::SaveData() {
  if (!m_SaveData) m_SaveData = LoadSaveData();
  return m_SaveData.get();
}

void GameDataManager::SaveGameData(bool) {
  if (m_SaveData) SaveFile(SaveDataPath()).Write(*m_SaveData);
}

void GameDataManager::OnCreate() {
  SaveDataCreatedCompletely = true;
  m_SaveData = LoadSaveData();
}

void GameDataManager::OnAppQuit() { SaveWithFreshOpenTime(); }

void GameDataManager::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) SaveWithFreshOpenTime();
}

std::filesystem::path GameDataManager::SaveDataPath() const {
  return engine().System<plat::Device>().storage().Path() / SaveFile::kFileName;
}

std::unique_ptr<::SaveData> GameDataManager::LoadSaveData() {
  if (!SaveDataCreatedCompletely) return nullptr;
  SaveFileRead read = SaveFile(SaveDataPath()).Load();
  if (read.state == SaveFileState::Loaded) return std::make_unique<::SaveData>(std::move(*read.data));
  // No file yet (the first start), or a damaged one that the load has moved aside.
  return NewSaveData();
}

std::unique_ptr<::SaveData> GameDataManager::NewSaveData() {
  SaveDataCreatedCompletely = false;
  auto data = std::make_unique<::SaveData>();
  data->LastOpenTime = SaveDateTime::LocalNow();
  SaveFile(SaveDataPath()).Write(*data);
  SaveDataCreatedCompletely = true;
  return data;
}

void GameDataManager::SaveWithFreshOpenTime() {
  ::SaveData* data = SaveData();
  if (!data) return;
  data->LastOpenTime = SaveDateTime::LocalNow();
  SaveGameData(false);
}
