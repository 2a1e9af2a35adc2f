#include "app/SdlGame.h"

#include <cstdio>

#include "app/ReplayPlayer.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SdlCanvas.h"
#include "platform/present/ui/TextEntry.h"
#include "platform/present/ui/UiSystem.h"

namespace app {
namespace {

plat::EngineConfig Config(const RunOptions& options) {
  plat::EngineConfig config;
  if (options.seedGiven) config.seed = options.seed;
  return config;
}

plat::InputEvent ResizedTo(plat::Vec2 output) {
  plat::InputEvent event;
  event.type = plat::InputEvent::Type::Resized;
  event.width = static_cast<int>(output.x);
  event.height = static_cast<int>(output.y);
  return event;
}

}  // namespace

plat::Vec2 WindowSize(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

plat::Vec2 OutputSize(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

SdlGame::SdlGame(SDL_Window* window, const RunOptions& options) : window_(window), engine_(Config(options)) {}

SdlGame::~SdlGame() { engine_.System<plat::Renderer>().SetCanvas(nullptr); }

bool SdlGame::Start(const RunOptions& options, Backend backend) {
  engine_.input().Push(ResizedTo(WindowSize(window_)));
  told_ = WindowSize(window_);
  if (!StartGame(engine_, options, backend)) return false;
  return true;
}

bool SdlGame::StartReplay(ReplayPlayer& player) {
  replaying_ = true;
  return player.Start(engine_, Backend::Window);
}

bool SdlGame::PumpReplayEvents() {
  bool closed = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) canvas_->DropTextures();
    if (event.type == SDL_QUIT) closed = true;
  }
  const plat::Input& input = engine_.input();
  int width = 0;
  int height = 0;
  SDL_RenderGetLogicalSize(renderer_, &width, &height);
  if (width != input.ScreenWidth() || height != input.ScreenHeight()) {
    SDL_RenderSetLogicalSize(renderer_, input.ScreenWidth(), input.ScreenHeight());
  }
  return closed;
}

void SdlGame::Attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  auto canvas = std::make_unique<plat::SdlCanvas>(renderer);
  canvas_ = canvas.get();
  engine_.System<plat::Renderer>().SetCanvas(std::move(canvas));
  FollowOutputSize();
}

void SdlGame::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) canvas_->DropTextures();
    if (gamepads_.Handle(event)) continue;  // a controller plugged in or pulled out
    if (plat::ForwardTextEntry(engine_.System<plat::UiSystem>(), event)) continue;  // typing into a field
    input_.SetSizes(WindowSize(window_), OutputSize(renderer_));
    const auto translated = input_.Translate(event);
    if (!translated) continue;
    if (translated->type == plat::InputEvent::Type::KeyDown && translated->key == plat::Key::FullScreen &&
        toggleFullScreen_) {
      toggleFullScreen_();
    }
    if (translated->type == plat::InputEvent::Type::Resized) {
      TellScreen({static_cast<float>(translated->width), static_cast<float>(translated->height)});
      continue;
    }
    engine_.input().Push(*translated);
  }
  FollowOutputSize();
}

// The engine lays the screen out at the drawing's size; each size it is given is traced on
// standard error ("screen WIDTHxHEIGHT").
void SdlGame::TellScreen(plat::Vec2 output) {
  if (output == told_ || replaying_) return;
  told_ = output;
  engine_.input().Push(ResizedTo(output));
  std::fprintf(stderr, "screen %dx%d\n", static_cast<int>(output.x), static_cast<int>(output.y));
}

// Some window changes (full screen off, on some systems; a phone turned) report a size before the
// drawing has taken it, or none at all: so each frame the drawing's size is compared with the one
// the engine has.
void SdlGame::FollowOutputSize() {
  const plat::Vec2 output = OutputSize(renderer_);
  if (output.x >= 1.0f && output.y >= 1.0f) TellScreen(output);
}

}  // namespace app
