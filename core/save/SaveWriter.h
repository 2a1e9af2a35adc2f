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
class SaveWriter {
 public:
  explicit SaveWriter(SaveFile file);
  ~SaveWriter();  // writes what is waiting, then ends the thread
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  void Submit(std::vector<std::uint8_t> record);
  // Returns once every record handed over is written (or has failed).
  void Wait();
  // Why writes failed since the last call, oldest first, for the caller's log.
  std::vector<std::string> TakeProblems();

 private:
  void Run();
  void WriteOne(const std::vector<std::uint8_t>& record);

  const SaveFile file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::vector<std::uint8_t>> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<std::string> problems_;
  std::thread thread_;  // last: it starts once everything above is made
};
