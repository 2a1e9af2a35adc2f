#pragma once

#include <filesystem>
#include <memory>

#include "core/save/SaveData.h"
#include "platform/engine/Component.h"

// Owns the one save record in memory and its file "tolvo.games" in the app's private storage
// folder. Every part of the game reads and changes the record through SaveData() and then asks for
// the whole record to be written with SaveGameData. The manager writes it itself when the app is
// about to quit or loses focus, stamped with the time.
class GameDataManager : public plat::Component {
 public:
  // The record. The first request loads it (or makes a new one); before the manager's creation step
  // it gives none and keeps none, so a later request still loads.
  ::SaveData* SaveData();
  // Writes the whole record; the flag changes nothing in what is written. A failed write is logged
  // and the file keeps its previous record; the next write writes the whole record again.
  void SaveGameData(bool _checkTutorial);

  // False until the creation step has run, and again while a new record is being made and written.
  bool SaveDataCreatedCompletely = false;

  void OnCreate() override;
  void OnAppQuit() override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  std::filesystem::path SaveDataPath() const;
  std::unique_ptr<::SaveData> LoadSaveData();
  std::unique_ptr<::SaveData> NewSaveData();
  void SaveWithFreshOpenTime();

  // Replaced only by the load at creation, so parts that keep a reference to the record stay right.
  std::unique_ptr<::SaveData> m_SaveData;
};
