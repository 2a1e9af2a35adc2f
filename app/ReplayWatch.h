#pragma once

#include <SDL.h>

#include <memory>

#include "platform/engine/SessionRequest.h"
#include "platform/present/render/PlaybackBar.h"

namespace plat {
class Engine;
}

namespace app {

class ReplayPlayer;
class SdlGame;

// Watching a replay that the hall's Replays panel asked for (plat::SessionRequest), once the
// game's own session has been ended as a quit ends it: the recorded program is started on a
// scratch folder, its menus played undrawn up to the run, and the run shown under the playback
// bar (plat::PlaybackBar) at the speed asked for: several recorded frames to a shown one at 2x
// and 4x (only the last drawn), none while paused. It ends at the way back, or a moment after
// the run's end. The window's runner and the page's both show it a frame at a time.
class ReplayWatch {
 public:
  static constexpr double kEndShown = 0.5;  // real seconds the run's last frame stays
  static constexpr int kBarOrder = 100;     // over the recorded game's own controls

  // Starts watching in the window; none, with the reason on standard error, when this build
  // cannot play the file or the recorded program does not start.
  static std::unique_ptr<ReplayWatch> Open(SDL_Window* window, SDL_Renderer* renderer,
                                           const plat::SessionRequest::Watch& watch);
  ~ReplayWatch();
  ReplayWatch(const ReplayWatch&) = delete;
  ReplayWatch& operator=(const ReplayWatch&) = delete;

  // One shown frame, `realSeconds` after the last; false once the watching is over (then Closed()
  // says whether the window was closed).
  bool Frame(double realSeconds);
  bool Closed() const { return closed_; }
  // An event from elsewhere than the window (the page's back gesture), for the bar.
  void Hear(const plat::InputEvent& event) { bar_.Hear(event); }
  plat::Engine& engine();

 private:
  ReplayWatch(std::unique_ptr<ReplayPlayer> player, std::unique_ptr<SdlGame> game, int speed);

  std::unique_ptr<ReplayPlayer> player_;
  std::unique_ptr<SdlGame> game_;
  plat::PlaybackBar bar_;
  double endedFor_ = 0.0;
  bool closed_ = false;
};

}  // namespace app
