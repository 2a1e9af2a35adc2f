#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/save/SaveFile.h"

// Writes the save file on a thread of its own, so that no frame waits for the disk (each write
// flushes the file and its folder, which takes milliseconds, far more on a phone's flash).
//
// The game hands over each record as it stands (already encoded, so the thread never touches the
// record in memory). The thread always writes the newest one: a record handed over while another
// is being written replaces any older one still waiting, so a burst of changes is one write. Each
// write replaces the file whole (see SaveFile), so a kill at any moment leaves the last complete
// record. Where no thread can be started the records are written at once, on the caller's thread.
//
// The writer only ever replaces the file this game loaded, or the one it wrote itself: before each
// write it looks which file the path leads to now, and when that is another one (the save folder
// was moved aside and another put in its place, the save was replaced, a link now leads elsewhere)
// it writes nothing more, so the file there is kept as it is. Where there is no file it writes one.
class SaveWriter {
 public:
  using FileId = plat::AtomicFile::FileId;

  // `loaded`: the file the game's record came from; none when there was none (a first start, a
  // damaged save moved aside).
  SaveWriter(SaveFile file, std::optional<FileId> loaded);
  ~SaveWriter();  // writes what is waiting, then ends the thread
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  void Submit(std::vector<std::uint8_t> record);
  // Returns once every record handed over is written (or has failed).
  void Wait();
  // Why writes failed since the last call, oldest first, for the caller's log.
  std::vector<std::string> TakeProblems();
  // True once the file at the path was found to be another than this game's: nothing is written.
  bool Lost();

 private:
  void Run();
  void WriteOne(const std::vector<std::uint8_t>& record);
  void Report(std::string problem);

  const SaveFile file_;
  std::optional<FileId> ours_;  // the file the path must lead to; only the writing thread uses it
  bool lost_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::vector<std::uint8_t>> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<std::string> problems_;
  std::thread thread_;  // last: it starts once everything above is made
};
