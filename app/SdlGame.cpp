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

// What a watcher hears of a window's event while a replay plays, in the recorded screen's pixels:
// under the drawing's logical size SDL gives the mouse in those already, a finger in shares of
// the window. Keys as the game knows them.
std::optional<plat::InputEvent> WatchedEvent(const SDL_Event& event, int width, int height, plat::SdlInputTranslator& keys) {
  using Type = plat::InputEvent::Type;
  plat::InputEvent heard;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      heard.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp;
      heard.position = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      return heard;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      heard.type = event.type == SDL_FINGERDOWN ? Type::PointerDown : Type::PointerUp;
      heard.position = {event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)};
      heard.pointer = 1;
      return heard;
    case SDL_KEYDOWN: {
      auto key = keys.Translate(event);
      if (key && key->type == Type::KeyDown) return key;
      return std::nullopt;
    }
    default: return std::nullopt;
  }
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

bool SdlGame::PumpReplayEvents(const std::function<void(const plat::InputEvent&)>& heard) {
  bool closed = false;
  const plat::Input& input = engine_.input();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) canvas_->DropTextures();
    if (event.type == SDL_QUIT) closed = true;
    if (!heard) continue;
    if (const auto watched = WatchedEvent(event, input.ScreenWidth(), input.ScreenHeight(), input_)) heard(*watched);
  }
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
    if (const plat::TextEntry typed = plat::TextEntryOf(engine_.System<plat::UiSystem>(), event); typed.used) {
      if (typed.event) engine_.input().Push(*typed.event);  // typing into a field
      continue;
    }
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
