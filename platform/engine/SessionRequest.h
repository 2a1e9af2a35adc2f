#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/engine/EngineSystem.h"

namespace plat {

// What a game asks of the program that runs it beyond its frames, taken by the runner after the
// frame it was asked in: to leave the session and play a recorded one (a replay file) in its
// place, `speed` recorded frames to each shown frame at first, and then to start the game again.
// A runner that plays recordings says so with `watchable`; elsewhere the game offers no watching.
class SessionRequest : public EngineSystem {
 public:
  struct Watch {
    std::filesystem::path file;
    int speed = 1;
    friend bool operator==(const Watch&, const Watch&) = default;
  };

  bool watchable = false;  // set by the runner

  void AskToWatch(Watch watch) { watch_ = std::move(watch); }
  const std::optional<Watch>& Asked() const { return watch_; }
  std::optional<Watch> TakeWatch() { return std::exchange(watch_, std::nullopt); }

 private:
  std::optional<Watch> watch_;
};

}  // namespace plat
