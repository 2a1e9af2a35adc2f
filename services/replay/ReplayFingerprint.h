#pragma once

#include <cstdint>

#include "platform/engine/Log.h"

namespace game {

// What the end of a replay must match, taken the same way when a run is recorded and when it is
// played again: the game's log lines so far (counted and fingerprinted, each as written and
// followed by a line break) and the save record held in memory now.
class ReplayFingerprint {
 public:
  // Listens to the log from now on (every line still reaches the sink that was there before).
  ReplayFingerprint();
  ~ReplayFingerprint();
  ReplayFingerprint(const ReplayFingerprint&) = delete;
  ReplayFingerprint& operator=(const ReplayFingerprint&) = delete;

  std::uint64_t LogLines() const { return lines_; }
  std::uint64_t LogHash() const { return hash_; }
  // The record as the save file would hold it, with the time of the last opening left out (the
  // wall clock is the one thing a replay does not play again); 0 when no record is held.
  static std::uint64_t RecordHash();

 private:
  plat::LogSink previous_;
  std::uint64_t lines_ = 0;
  std::uint64_t hash_;
};

}  // namespace game
