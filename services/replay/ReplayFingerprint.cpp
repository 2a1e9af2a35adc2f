/*
 * Chains itself into the log as a sink that counts and hashes lines while passing them on, and
 * hashes the held save record on demand.
 */
#include "services/replay/ReplayFingerprint.h"

#include <string_view>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/save/SaveStream.h"
#include "services/replay/ReplayBytes.h"

namespace game {

ReplayFingerprint::ReplayFingerprint() : hash_(Fnv1a64(std::string_view())) {
  previous_ = plat::SetLogSink([this](std::string_view line) {
    ++lines_;
    hash_ = Fnv1a64("\n", Fnv1a64(line, hash_));
    if (previous_) previous_(line);
  });
}

// Puts back the sink found at construction, so nested fingerprints must end in reverse order.
ReplayFingerprint::~ReplayFingerprint() { plat::SetLogSink(previous_); }

std::uint64_t ReplayFingerprint::RecordHash() {
  GlobalManager* global = GlobalManager::Instance;
  ::SaveData* held = global != nullptr && global->DATA != nullptr ? global->DATA->SaveData() : nullptr;
  if (held == nullptr) return 0;
  ::SaveData record = *held;
  // Cleared on the copy, so the live record keeps its time.
  record.LastOpenTime = {};
  return Fnv1a64(SaveStream::Encode(record));
}

}  // namespace game
