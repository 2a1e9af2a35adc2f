#include "app/WindowRunner.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "app/GameStart.h"
#include "app/QuitSignals.h"
#include "app/WindowPlaceKeeper.h"
#include "platform/device/AssetFolder.h"
#include "platform/engine/Engine.h"
#include "platform/present/render/PictureDecoder.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SdlCanvas.h"
#include "platform/present/render/SdlInputTranslator.h"
#include "platform/present/ui/TextEntry.h"
#include "platform/present/ui/UiSystem.h"

namespace app {
namespace {

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;
constexpr double kSlowestPace = 1.0 / 60.0;  // frames are held to this when nothing else paces them

struct SdlVideo {
  bool ready = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~SdlVideo() { SDL_Quit(); }
};

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;

// Accelerated and paced by the display when it can be, otherwise SDL's software renderer.
RendererHandle MakeRenderer(SDL_Window* window) {
  if (SDL_Renderer* fast = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    return RendererHandle(fast);
  }
  std::fprintf(stderr, "driftscale: no accelerated drawing (%s); drawing in software\n", SDL_GetError());
  return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

bool PacedByDisplay(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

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

plat::InputEvent ResizedTo(plat::Vec2 output) {
  plat::InputEvent event;
  event.type = plat::InputEvent::Type::Resized;
  event.width = static_cast<int>(output.x);
  event.height = static_cast<int>(output.y);
  return event;
}

// One window, the engine that draws into it, and the loop that runs them. The first scene is
// built before the drawing device is made, so that its pictures decode while that is under way.
class WindowGame {
 public:
  WindowGame(SDL_Window* window, WindowPlaceKeeper& place, const RunOptions& options)
      : window_(window), place_(place), engine_(Config(options)) {}

  ~WindowGame() { engine_.System<plat::Renderer>().SetCanvas(nullptr); }

  bool Start(const RunOptions& options) {
    engine_.input().Push(ResizedTo(WindowSize(window_)));
    if (!StartGame(engine_, options, Backend::Window)) return false;
    decoder_ = std::make_unique<plat::PictureDecoder>(plat::AssetFolder());
    decoder_->Start(engine_.System<plat::Renderer>().PicturesInView());
    return true;
  }

  // Draws with `renderer` from now on.
  void Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    pacedByDisplay_ = PacedByDisplay(renderer);
    auto canvas = std::make_unique<plat::SdlCanvas>(renderer, std::move(decoder_));
    canvas_ = canvas.get();
    engine_.System<plat::Renderer>().SetCanvas(std::move(canvas));
    if (OutputSize(renderer) != WindowSize(window_)) engine_.input().Push(ResizedTo(OutputSize(renderer)));
  }

  void Run(const RunOptions& options) {
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0.0;
    double frameSeconds = kSlowestPace;
    for (std::uint64_t frame = 0; !engine_.QuitRequested(); ++frame) {
      if (options.frames && frame >= *options.frames) break;
      if (options.seconds && elapsed >= *options.seconds) break;
      PumpEvents();
      if (QuitSignals::Received()) break;
      engine_.Step(frameSeconds);
      HoldPace(last, ticksPerSecond);
      const Uint64 now = SDL_GetPerformanceCounter();
      frameSeconds = static_cast<double>(now - last) / static_cast<double>(ticksPerSecond);
      elapsed += frameSeconds;
      last = now;
    }
    engine_.SendAppQuit();
  }

 private:
  static plat::EngineConfig Config(const RunOptions& options) {
    plat::EngineConfig config;
    if (options.seedGiven) config.seed = options.seed;
    return config;
  }

  void PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) canvas_->DropTextures();
      if (plat::ForwardTextEntry(engine_.System<plat::UiSystem>(), event)) continue;  // typing into a field
      input_.SetSizes(WindowSize(window_), OutputSize(renderer_));
      const auto translated = input_.Translate(event);
      if (!translated) continue;
      if (translated->type == plat::InputEvent::Type::KeyDown && translated->key == plat::Key::FullScreen) {
        place_.ToggleFullScreen(window_);
      }
      engine_.input().Push(*translated);
    }
  }

  // Without the display's pacing (software drawing, a minimised window) a frame lasts at least
  // 1/60 s, so the loop does not spin.
  void HoldPace(Uint64 frameStart, Uint64 ticksPerSecond) const {
    const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    if (pacedByDisplay_ && !minimised) return;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(ticksPerSecond);
    if (spent < kSlowestPace) SDL_Delay(static_cast<Uint32>((kSlowestPace - spent) * 1000.0));
  }

  SDL_Window* window_;
  WindowPlaceKeeper& place_;
  SDL_Renderer* renderer_ = nullptr;
  plat::Engine engine_;
  std::unique_ptr<plat::PictureDecoder> decoder_;  // until the canvas takes it
  plat::SdlCanvas* canvas_ = nullptr;
  plat::SdlInputTranslator input_;
  bool pacedByDisplay_ = false;
};

}  // namespace

int RunWindow(const RunOptions& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "Driftscale");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game's own QuitSignals handle them
  const SdlVideo video;
  if (!video.ready) {
    std::fprintf(stderr, "driftscale: no display (%s); use --headless\n", SDL_GetError());
    return 1;
  }
  WindowPlaceKeeper place(options.dataDir);
  const WindowHandle window(place.OpenWindow("Driftscale", kStartWidth, kStartHeight));
  if (!window) {
    std::fprintf(stderr, "driftscale: no window (%s)\n", SDL_GetError());
    return 1;
  }
  RendererHandle renderer;  // made after the first scene; declared first, it ends after the game
  WindowGame game(window.get(), place, options);
  if (!game.Start(options)) return 2;
  renderer = MakeRenderer(window.get());
  if (!renderer) {
    std::fprintf(stderr, "driftscale: no drawing (%s)\n", SDL_GetError());
    return 1;
  }
  game.Attach(renderer.get());
  game.Run(options);
  place.Keep(window.get());
  return 0;
}

}  // namespace app
