#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/save/SaveData.h"
#include "core/save/SaveWriter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// Owns the one save record in memory and its file "tolvo.games" in the app's private storage
// folder. Every part of the game reads and changes the record through SaveData() and then asks for
// the whole record to be written with SaveGameData. The manager writes it itself when the app is
// about to quit or loses focus, stamped with the time.
//
// Writes never hold up a frame: the requests of one frame become one copy of the record taken at
// the end of that frame, when every change the frame makes together (a price and the thing bought,
// a goal's flag and its coins) is in the record; the copy is written on the save writer's thread.
// Quitting waits until the last record is on disk.
//
// When the file at start is there but cannot be used (it cannot be opened or read, it is no
// regular file, or it is damaged and cannot be moved aside), the game plays on a new record and
// writes nothing: the file stays exactly as it was, and SavingStopped() tells the player's screen.
// The same when the save's folder cannot be locked for this game (see plat::FileClaim), and from
// the moment the path no longer leads to the file this game loaded or wrote (see SaveWriter).
class GameDataManager : public plat::Component {
 public:
  ~GameDataManager() override;

  // The record. The first request loads it (or makes a new one); before the manager's creation step
  // it gives none and keeps none, so a later request still loads.
  ::SaveData* SaveData();
  // Asks for the whole record to be written at the end of this frame; the flag changes nothing in
  // what is written. A failed write is logged and the file keeps its previous record; the next
  // write writes the whole record again.
  void SaveGameData(bool _checkTutorial);
  // Writes what was asked for at once and returns when it is on disk (quitting; tests that read
  // the file).
  void WaitForWrites();
  // True when this game is not saved (see above).
  bool SavingStopped() const { return savingStopped_; }
  // Puts a whole record in place of the held one (a save the player brought back) and has it
  // written like any change, after every write asked for before it. The held object stays the same
  // one, filled anew, so parts that keep a reference to it see the new progress. False, with
  // nothing changed, when this game is not saved: the player would lose the record at the next start.
  bool ReplaceSaveData(::SaveData record);

  // False until the creation step has run, and again while a new record is being made and written.
  bool SaveDataCreatedCompletely = false;

  void OnCreate() override;
  void OnUpdate() override;
  void OnAppQuit() override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  std::filesystem::path SaveDataPath() const;
  std::unique_ptr<::SaveData> LoadSaveData();
  bool SaveFolderHeld() const;
  std::unique_ptr<::SaveData> NewSaveData();
  void SaveWithFreshOpenTime();
  plat::Routine WriteAtFrameEnd();
  void HandOverNow();
  void HandOverRecord();
  void LogWriteProblems();

  // Made only by the load at creation (ReplaceSaveData fills it anew), so parts that keep a
  // reference to the record stay right.
  std::unique_ptr<::SaveData> m_SaveData;
  std::unique_ptr<SaveWriter> writer_;  // made with the record's file
  bool writeAsked_ = false;             // a copy is to be taken at the end of this frame
  bool savingStopped_ = false;
};
