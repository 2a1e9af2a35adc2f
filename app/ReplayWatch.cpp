/*
 * Shows a recorded run in the window under a bar that sets its pace. Open readies the recorded
 * program on its own SdlGame, and Frame is then called until it returns false. In each call the
 * window's events go to the bar, real time advances it, and recorded frames are stepped for as
 * long as it calls them due by the engine's clock.
 */
#include "app/ReplayWatch.h"

#include <cstdio>

#include "app/QuitSignals.h"
#include "app/ReplayPlayer.h"
#include "app/SdlGame.h"
#include "platform/present/render/Renderer.h"

namespace app {
namespace {

plat::PlaybackBar::Look BarLook() {
  return {"art/ui/button_round", "art/ui/button_round_off", "art/ui/icon_back", "art/ui/icon_pause", "art/ui/icon_play"};
}

// How much of the run has been shown, from its first frame to its last.
double RunShare(const ReplayPlayer& player) {
  const game::ReplayFile& replay = player.replay();
  // A recording with nothing past the run's start counts as fully shown, which also avoids
  // dividing by zero.
  if (replay.frameCount <= replay.runFirstFrame) return 1.0;
  // A run from frame 200 of 1000, with 600 played, gives 400 / 800 = 0.5.
  return static_cast<double>(player.FramesPlayed() - replay.runFirstFrame) /
         static_cast<double>(replay.frameCount - replay.runFirstFrame);
}

}  // namespace

std::unique_ptr<ReplayWatch> ReplayWatch::Open(SDL_Window* window, SDL_Renderer* renderer,
                                               const plat::SessionRequest::Watch& watch) {
  ReplayPlayer::Opened opened = ReplayPlayer::Open(watch.file);
  if (!opened.player) {
    std::fprintf(stderr, "driftscale: cannot play the replay %s: %s\n", watch.file.c_str(), opened.refusal.c_str());
    return nullptr;
  }
  RunOptions options;
  // Set before SdlGame is made, since its constructor builds the engine from the seed, and only
  // when seedGiven is true.
  options.seed = opened.player->replay().seed;
  options.seedGiven = true;
  auto game = std::make_unique<SdlGame>(window, options);
  if (!game->StartReplay(*opened.player)) return nullptr;
  opened.player->SkipToRun(game->engine());  // no canvas yet: the menus before the run pass undrawn
  game->Attach(renderer);
  return std::unique_ptr<ReplayWatch>(new ReplayWatch(std::move(opened.player), std::move(game), watch.speed));
}

// The bar starts from the engine's time after the skipped menus; reading it needs game_ declared
// before bar_.
ReplayWatch::ReplayWatch(std::unique_ptr<ReplayPlayer> player, std::unique_ptr<SdlGame> game, int speed)
    : player_(std::move(player)), game_(std::move(game)),
      bar_(BarLook(), speed, game_->engine().time().realTime) {
  game_->engine().System<plat::Renderer>().AddOverlay(bar_, kBarOrder);
}

// The overlay is taken out here, while both the bar and the renderer still exist.
ReplayWatch::~ReplayWatch() { game_->engine().System<plat::Renderer>().RemoveOverlay(bar_); }

plat::Engine& ReplayWatch::engine() { return game_->engine(); }

bool ReplayWatch::Frame(double realSeconds) {
  // The pump stands first so that waiting events are drained even after a quit signal, which
  // counts as closing the window.
  closed_ = game_->PumpReplayEvents([this](const plat::InputEvent& event) { bar_.Hear(event); }) || QuitSignals::Received();
  if (closed_ || bar_.Leaving() || player_->Broken()) return false;
  plat::Engine& replayed = game_->engine();
  bar_.screen = {static_cast<float>(replayed.input().ScreenWidth()), static_cast<float>(replayed.input().ScreenHeight())};
  bar_.Advance(realSeconds);
  // Tested before stepping, so the time in which the last frame was played is not counted.
  if (player_->AtEnd()) endedFor_ += realSeconds;
  auto& drawing = replayed.System<plat::Renderer>();
  // Steps stay undrawn and Draw runs once per call, even when no step was due.
  drawing.undrawn = true;
  while (bar_.Due(replayed.time().realTime) && player_->StepFrame(replayed)) {
  }
  drawing.undrawn = false;
  bar_.SetProgress(RunShare(*player_));
  drawing.Draw(replayed);
  return endedFor_ < kEndShown;
}

}  // namespace app
