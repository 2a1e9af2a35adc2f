#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "app/GameStart.h"
#include "app/RunOptions.h"
#include "platform/device/desktop/SdlGamepads.h"
#include "platform/engine/Engine.h"
#include "platform/present/render/SdlInputTranslator.h"

namespace plat {
class SdlCanvas;
}  // namespace plat

namespace app {

class ReplayPlayer;

// The game in an SDL window, for the runners that have one (the desktop window, the browser page):
// the engine, its first scene, the drawing device, and the frame's first half that hands the
// window's events (pointer, keys, game controllers) to the engine before the runner steps it. The first scene is built before the drawing device is made, so
// that its pictures decode while that is under way.
class SdlGame {
 public:
  SdlGame(SDL_Window* window, const RunOptions& options);
  ~SdlGame();
  SdlGame(const SdlGame&) = delete;
  SdlGame& operator=(const SdlGame&) = delete;

  // The first scene and the device services; false when the game cannot start.
  bool Start(const RunOptions& options, Backend backend);
  // Starts a replay instead (the engine made with its seed): from then on the window's events never
  // reach the engine, whose input all comes from the recording.
  bool StartReplay(ReplayPlayer& player);
  // A replay's frame: the window's waiting events, of which the close counts (true then) and, for
  // whoever watches, the presses, releases and keys in the recorded screen's pixels (`heard`); and
  // the drawing scaled to the recorded screen.
  bool PumpReplayEvents(const std::function<void(const plat::InputEvent&)>& heard = {});
  // Draws with `renderer` from now on.
  void Attach(SDL_Renderer* renderer);
  // The window's waiting events, for the engine's next step, and the drawing's size when it changed.
  void PumpEvents();
  // What the full-screen key does (nothing until set: a page has the browser's own).
  void OnFullScreenKey(std::function<void()> toggle) { toggleFullScreen_ = std::move(toggle); }

  plat::Engine& engine() { return engine_; }
  SDL_Window* window() const { return window_; }

 private:
  void TellScreen(plat::Vec2 output);
  void FollowOutputSize();

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  plat::Engine engine_;
  plat::SdlCanvas* canvas_ = nullptr;
  plat::SdlInputTranslator input_;
  plat::SdlGamepads gamepads_;
  std::function<void()> toggleFullScreen_;
  plat::Vec2 told_{};  // the screen size the engine was last given
  bool replaying_ = false;
};

// The window's size in its own pixels, and the drawing output's (larger on high-density screens).
plat::Vec2 WindowSize(SDL_Window* window);
plat::Vec2 OutputSize(SDL_Renderer* renderer);

}  // namespace app
