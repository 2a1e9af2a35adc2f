#include "app/WindowRunner.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/FrameLog.h"
#include "app/GameStart.h"
#include "app/HeadlessTaps.h"
#include "app/QuitSignals.h"
#include "app/WindowPlaceKeeper.h"
#include "platform/device/AssetFolder.h"
#include "platform/device/desktop/SdlGamepads.h"
#include "platform/engine/Engine.h"
#include "platform/present/render/FramePacer.h"
#include "platform/present/render/PictureDecoder.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/RendererChoice.h"
#include "platform/present/render/SdlCanvas.h"
#include "platform/present/render/SdlInputTranslator.h"
#include "platform/present/ui/TextEntry.h"
#include "platform/present/ui/UiSystem.h"

namespace app {
namespace {

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;
constexpr double kSlowestPace = 1.0 / 60.0;  // the display's refresh when it does not tell

struct SdlVideo {
  bool ready = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0 ||
               SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;  // a machine without controller support plays on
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

constexpr unsigned int kGlRenderer = 0x1F01;  // glGetString's name for the renderer string

RendererHandle SoftwareRenderer(SDL_Window* window) {
  return RendererHandle(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// What the OpenGL context of a renderer that has just been made calls its renderer ("llvmpipe
// (LLVM 15.0.6, 256 bits)"); empty for a renderer of another kind.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return {};
  if (SDL_GL_GetCurrentContext() == nullptr) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// Accelerated when it can be and the player does not say otherwise (DRIFTSCALE_RENDERER), but
// SDL's software renderer where the accelerated one is a software rasteriser itself.
RendererHandle MakeRenderer(SDL_Window* window) {
  const char* wanted = std::getenv("DRIFTSCALE_RENDERER");
  const auto asked = plat::RendererAskedFor(wanted ? wanted : "");
  if (asked == plat::RendererKind::Software) return SoftwareRenderer(window);
  RendererHandle fast(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!fast) {
    std::fprintf(stderr, "driftscale: no accelerated drawing (%s); drawing in software\n", SDL_GetError());
    return SoftwareRenderer(window);
  }
  if (asked == plat::RendererKind::Accelerated) return fast;
  const std::string rasteriser = GlRendererName(fast.get());
  if (!plat::IsSoftwareRasteriser(rasteriser)) return fast;
  fast.reset();
  // The window's picture then goes to the screen without the rasteriser as well.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::fprintf(stderr, "driftscale: accelerated drawing is %s; drawing in software\n", rasteriser.c_str());
  return SoftwareRenderer(window);
}

// One refresh of the window's display, 1/60 s when the display does not tell.
double RefreshSeconds(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return kSlowestPace;
  return 1.0 / static_cast<double>(mode.refresh_rate);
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
    told_ = WindowSize(window_);
    if (!StartGame(engine_, options, Backend::Window)) return false;
    decoder_ = std::make_unique<plat::PictureDecoder>(plat::AssetFolder());
    decoder_->Start(engine_.System<plat::Renderer>().PicturesInView());
    return true;
  }

  // Draws with `renderer` from now on.
  void Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    auto canvas = std::make_unique<plat::SdlCanvas>(renderer, std::move(decoder_));
    canvas_ = canvas.get();
    engine_.System<plat::Renderer>().SetCanvas(std::move(canvas));
    FollowOutputSize();
  }

  // `taps` press controls at seconds of real time into the run.
  void Run(const RunOptions& options, const HeadlessTaps& taps) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto seconds = [ticksPerSecond] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; };
    plat::FramePacer pacer(RefreshSeconds(window_));
    FrameLog log(options.frameLog);
    double last = seconds();
    double elapsed = 0.0;
    double frameSeconds = kSlowestPace;
    for (std::uint64_t frame = 0; !engine_.QuitRequested(); ++frame) {
      if (options.frames && frame >= *options.frames) break;
      if (options.seconds && elapsed >= *options.seconds) break;
      PressDueKeys(options, elapsed);
      PumpEvents();
      if (QuitSignals::Received()) break;
      taps.Between(engine_, elapsed - frameSeconds, elapsed);
      FollowOutputSize();
      engine_.Step(frameSeconds);
      const double worked = seconds();
      const double wait = pacer.WaitAfterFrame(worked);
      if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
      const double now = seconds();
      frameSeconds = now - last;
      log.Frame(frameSeconds, worked - last, engine_.ActiveScene());
      elapsed += frameSeconds;
      last = now;
    }
    if (!options.screenshot.empty()) Screenshot(options.screenshot);
    engine_.SendAppQuit();
  }

  // --screenshot: one more frame, no time passing, drawn into the window and into the file.
  void Screenshot(const std::string& file) {
    auto& capture = engine_.System<plat::Renderer>().capture();
    const std::size_t written = capture.Written();
    capture.Request(file);
    engine_.Step(0.0);
    if (capture.Written() == written) std::fprintf(stderr, "driftscale: could not write the screenshot %s\n", file.c_str());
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
      if (gamepads_.Handle(event)) continue;  // a controller plugged in or pulled out
      if (plat::ForwardTextEntry(engine_.System<plat::UiSystem>(), event)) continue;  // typing into a field
      input_.SetSizes(WindowSize(window_), OutputSize(renderer_));
      const auto translated = input_.Translate(event);
      if (!translated) continue;
      if (translated->type == plat::InputEvent::Type::KeyDown && translated->key == plat::Key::FullScreen) {
        place_.ToggleFullScreen(window_);
      }
      if (translated->type == plat::InputEvent::Type::Resized) {
        TellScreen({static_cast<float>(translated->width), static_cast<float>(translated->height)});
        continue;
      }
      engine_.input().Push(*translated);
    }
  }

  // The engine lays the screen out at the drawing's size; each size it is given is traced on
  // standard error ("screen WIDTHxHEIGHT").
  void TellScreen(plat::Vec2 output) {
    if (output == told_) return;
    told_ = output;
    engine_.input().Push(ResizedTo(output));
    std::fprintf(stderr, "screen %dx%d\n", static_cast<int>(output.x), static_cast<int>(output.y));
  }

  // Some window changes (full screen off, on some systems) report a size before the drawing has
  // taken it, or none at all, which left the layout at the full screen's width in the smaller
  // window: so each frame the drawing's size is compared with the one the engine has.
  void FollowOutputSize() {
    const plat::Vec2 output = OutputSize(renderer_);
    if (output.x >= 1.0f && output.y >= 1.0f) TellScreen(output);
  }

  // --full-screen-at: F11 goes into SDL's own queue, so it takes the path a real key press takes.
  void PressDueKeys(const RunOptions& options, double elapsed) {
    while (keysPressed_ < options.fullScreenAt.size() && options.fullScreenAt[keysPressed_] <= elapsed) {
      for (const Uint32 type : {Uint32{SDL_KEYDOWN}, Uint32{SDL_KEYUP}}) {
        SDL_Event key{};
        key.type = type;
        key.key.windowID = SDL_GetWindowID(window_);
        key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        key.key.keysym.sym = SDLK_F11;
        key.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&key);
      }
      ++keysPressed_;
    }
  }

  SDL_Window* window_;
  WindowPlaceKeeper& place_;
  SDL_Renderer* renderer_ = nullptr;
  plat::Engine engine_;
  std::unique_ptr<plat::PictureDecoder> decoder_;  // until the canvas takes it
  plat::SdlCanvas* canvas_ = nullptr;
  plat::SdlInputTranslator input_;
  plat::SdlGamepads gamepads_;
  plat::Vec2 told_{};             // the screen size the engine was last given
  std::size_t keysPressed_ = 0;   // of --full-screen-at
};

}  // namespace

int RunWindow(const RunOptions& options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "Driftscale");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the game's own QuitSignals handle them
  const std::optional<HeadlessTaps> taps = HeadlessTaps::Parse(options.taps, {}, kSlowestPace);
  if (!taps) {
    std::fprintf(stderr, "driftscale: --tap wants CONTROL@SECONDS\n");
    return 2;
  }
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
  game.Run(options, *taps);
  place.Keep(window.get());
  return 0;
}

}  // namespace app
