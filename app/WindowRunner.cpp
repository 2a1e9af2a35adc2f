#include "app/WindowRunner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/FrameLog.h"
#include "app/FrameStepRounder.h"
#include "app/GameStart.h"
#include "app/OptionValues.h"
#include "app/HeadlessTaps.h"
#include "app/PlayerMessage.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayWatch.h"
#include "app/QuitSignals.h"
#include "app/SdlGame.h"
#include "app/WindowPlaceKeeper.h"
#include "platform/device/AssetFolder.h"
#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SessionRequest.h"
#include "platform/present/render/FramePacer.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/RendererChoice.h"

namespace app {
namespace {

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;
constexpr double kSlowestPace = 1.0 / 60.0;  // the display's refresh when it does not tell

// A window start needs a display. Without one (a start over ssh) SDL would fall back on its
// display-less driver and the game would run unseen until killed; a driver asked for by name
// (SDL_VIDEODRIVER, the tests' "dummy" one) is the player's own choice.
bool DisplayNamed() {
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// The window's class is the menu entry's name (its StartupWMClass), so a dock or task bar shows one
// icon for the entry and the running game. A class the player set in the environment stays.
void NameWindowClass() {
  setenv("SDL_VIDEO_X11_WMCLASS", DRIFTSCALE_APP_ID, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", DRIFTSCALE_APP_ID, 0);
}

// The menu entry's icon, baked beside the game's pictures, on the window itself; a missing one
// leaves the window manager's own.
void ShowIcon(SDL_Window* window) {
  SDL_Surface* icon = IMG_Load(plat::AssetPath("icon.png").c_str());
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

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

// SDL's software renderer, however the game came to it (asked for, or chosen over a software
// rasteriser): its window picture goes to the screen as a plain image, not through an OpenGL
// texture that a rasteriser would draw again (three to six times the processor time).
RendererHandle SoftwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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

// The renderer the player asks for (DRIFTSCALE_RENDERER), else software where the machine has no
// graphics device: then the window is made for software drawing and the OpenGL libraries, which an
// accelerated renderer loads (and which stay once loaded), never load.
std::optional<plat::RendererKind> RendererToUse() {
  const char* wanted = std::getenv("DRIFTSCALE_RENDERER");
  const std::optional<plat::RendererKind> asked = plat::RendererAskedFor(wanted ? wanted : "");
  if (asked || plat::GraphicsDeviceFound()) return asked;
  std::fprintf(stderr, "driftscale: no graphics device; drawing in software\n");
  return plat::RendererKind::Software;
}

// Accelerated when it can be and the player does not say otherwise (DRIFTSCALE_RENDERER), but
// SDL's software renderer where the accelerated one is a software rasteriser itself.
RendererHandle MakeRenderer(SDL_Window* window, std::optional<plat::RendererKind> asked) {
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

// --full-screen-at: F11 goes into SDL's own queue, so it takes the path a real key press takes.
void PressDueKeys(SDL_Window* window, const RunOptions& options, double elapsed, std::size_t& pressed) {
  while (pressed < options.fullScreenAt.size() && options.fullScreenAt[pressed] <= elapsed) {
    for (const Uint32 type : {Uint32{SDL_KEYDOWN}, Uint32{SDL_KEYUP}}) {
      SDL_Event key{};
      key.type = type;
      key.key.windowID = SDL_GetWindowID(window);
      key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      key.key.keysym.sym = SDLK_F11;
      key.key.keysym.scancode = SDL_SCANCODE_F11;
      SDL_PushEvent(&key);
    }
    ++pressed;
  }
}

// --finger: a touch goes into SDL's own queue (down, a small move, up 0.4 s later), so it takes the
// path a real finger takes from SDL on.
constexpr double kFingerHold = 0.4;

void PushFinger(SDL_Window* window, Uint32 type, float x, float y) {
  SDL_Event touch{};
  touch.type = type;
  touch.tfinger.touchId = 1;
  touch.tfinger.fingerId = 1;
  touch.tfinger.x = x;
  touch.tfinger.y = y;
  touch.tfinger.pressure = 1.0f;
  touch.tfinger.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&touch);
}

void TouchDueFingers(SDL_Window* window, const RunOptions& options, double from, double to) {
  for (const std::string& text : options.fingers) {
    const std::optional<FingerValue> finger = ParseFinger(text);
    if (!finger) continue;
    if (finger->seconds >= from && finger->seconds < to) {
      PushFinger(window, SDL_FINGERDOWN, finger->x, finger->y);
      PushFinger(window, SDL_FINGERMOTION, finger->x, finger->y - 0.01f);
    }
    const double up = finger->seconds + kFingerHold;
    if (up >= from && up < to) PushFinger(window, SDL_FINGERUP, finger->x, finger->y - 0.01f);
  }
}

double UnixSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// --screenshot: one more frame, no time passing, drawn into the window and into the file; false
// when the file could not be written.
bool Screenshot(plat::Engine& engine, const std::string& file) {
  auto& capture = engine.System<plat::Renderer>().capture();
  const std::size_t written = capture.Written();
  capture.Request(file);
  engine.Step(0.0);
  if (capture.Written() > written) return true;
  std::fprintf(stderr, "driftscale: could not write the screenshot %s\n", file.c_str());
  return false;
}

// Frames with wall-clock times until the window closes, --frames/--seconds are used up or the
// game asks to watch a replay; `taps` press controls at seconds of real time into the run. False
// when the screenshot asked for could not be written.
bool RunFrames(SdlGame& game, const RunOptions& options, const HeadlessTaps& taps) {
  plat::Engine& engine = game.engine();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [ticksPerSecond] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; };
  plat::FramePacer pacer(RefreshSeconds(game.window()));
  FrameLog log(options.frameLog);
  double last = seconds();
  double elapsed = 0.0;
  double frameSeconds = kSlowestPace;
  std::size_t keysPressed = 0;
  FrameStepRounder rounder(RefreshSeconds(game.window()));
  const plat::SessionRequest& session = engine.System<plat::SessionRequest>();
  for (std::uint64_t frame = 0; !engine.QuitRequested() && !session.Asked(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && elapsed >= *options.seconds) break;
    PressDueKeys(game.window(), options, elapsed, keysPressed);
    TouchDueFingers(game.window(), options, elapsed - frameSeconds, elapsed);
    game.PumpEvents();
    if (QuitSignals::Received()) break;
    taps.Between(engine, elapsed - frameSeconds, elapsed);
    engine.Step(rounder.Next(frameSeconds));
    const double worked = seconds();
    const double ended = UnixSeconds();
    const double wait = pacer.WaitAfterFrame(worked);
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    const double now = seconds();
    frameSeconds = now - last;
    log.Frame(frameSeconds, worked - last, engine.ActiveScene(), ended);
    elapsed += frameSeconds;
    last = now;
  }
  // A session left to watch a replay is not the one a screenshot was asked of.
  const bool shot = options.screenshot.empty() || session.Asked() || Screenshot(engine, options.screenshot);
  EndGame(engine);
  return shot;
}

// A replay's frames, at the pace they were recorded at: each display frame plays the recorded
// frames whose time has come. Ends at the replay's end or when the window is closed; the exit code.
int PlayReplay(SdlGame& game, ReplayPlayer& player, const RunOptions& options) {
  plat::Engine& engine = game.engine();
  plat::FramePacer pacer(RefreshSeconds(game.window()));
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [ticksPerSecond] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; };
  const double start = seconds();
  bool closed = false;
  while (!player.AtEnd() && !closed && !QuitSignals::Received()) {
    closed = game.PumpReplayEvents();
    const double now = seconds() - start;
    while (engine.time().realTime <= now && player.StepFrame(engine)) {
    }
    if (player.Broken()) break;
    const double wait = pacer.WaitAfterFrame(seconds());
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
  if (!player.AtEnd() && !player.Broken()) {
    std::fprintf(stderr, "driftscale: the replay %s was stopped before its end\n", options.replay.c_str());
    return 0;
  }
  return ReportVerdict(options.replay, player, player.Finish(engine));
}

// The game, and each replay it asks to watch: the session ends as a quit ends it, the replay is
// watched (ReplayWatch), and a new session opens in the hall (without the taps of the first).
int PlayWatching(SDL_Window* window, SDL_Renderer* renderer, WindowPlaceKeeper& place, std::unique_ptr<SdlGame> game,
                 const RunOptions& options, const HeadlessTaps& taps) {
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [ticksPerSecond] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerSecond; };
  plat::FramePacer pacer(RefreshSeconds(window));
  RunOptions again = options;
  again.scene = std::string(game::SceneNames::kHall);
  const HeadlessTaps none;
  for (const HeadlessTaps* due = &taps;; due = &none) {
    game->OnFullScreenKey([&place, window] { place.ToggleFullScreen(window); });
    game->engine().System<plat::SessionRequest>().watchable = true;
    const bool shot = RunFrames(*game, due == &taps ? options : again, *due);
    const std::optional<plat::SessionRequest::Watch> watch = game->engine().System<plat::SessionRequest>().TakeWatch();
    game.reset();
    if (!watch) {
      place.Keep(window);
      return shot ? 0 : 3;
    }
    if (const auto watching = ReplayWatch::Open(window, renderer, *watch)) {
      for (double last = seconds(), now = last; watching->Frame(now - last); last = now, now = seconds()) {
        const double wait = pacer.WaitAfterFrame(seconds());
        if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
      }
      if (watching->Closed()) {
        place.Keep(window);
        return 0;
      }
    }
    game = std::make_unique<SdlGame>(window, again);
    if (!game->Start(again, Backend::Window)) return 2;
    game->Attach(renderer);
  }
}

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
  if (!DisplayNamed()) {
    std::fprintf(stderr, "driftscale: no display; use --headless\n");
    return 2;
  }
  NameWindowClass();
  const SdlVideo video;
  if (!video.ready) {
    std::fprintf(stderr, "driftscale: no display (%s); use --headless\n", SDL_GetError());
    return 2;
  }
  WindowPlaceKeeper place(options.dataDir);
  const std::optional<plat::RendererKind> asked = RendererToUse();
  const Uint32 drawing = asked == plat::RendererKind::Software ? 0 : SDL_WINDOW_OPENGL;
  const WindowHandle window(place.OpenWindow("Driftscale", kStartWidth, kStartHeight, drawing));
  if (!window) {
    TellPlayer(true, std::string("Driftscale cannot open its window (") + SDL_GetError() + ").");
    return 1;
  }
  ShowIcon(window.get());
  ReplayPlayer::Opened replay;
  RunOptions gameOptions = options;
  if (!options.replay.empty()) {
    replay = ReplayPlayer::Open(options.replay);
    if (!replay.player) {
      TellPlayer(true, "Driftscale cannot play the replay " + options.replay + ": " + replay.refusal + ".");
      return ReplayPlayer::kRefusedCode;
    }
    gameOptions.seed = replay.player->replay().seed;
    gameOptions.seedGiven = true;
  }
  RendererHandle renderer;  // made after the first scene; declared first, it ends after the game
  auto game = std::make_unique<SdlGame>(window.get(), gameOptions);
  if (replay.player ? !game->StartReplay(*replay.player) : !game->Start(options, Backend::Window)) return 2;
  renderer = MakeRenderer(window.get(), asked);
  if (!renderer) {
    TellPlayer(true, std::string("Driftscale cannot draw in its window (") + SDL_GetError() + ").");
    return 1;
  }
  game->Attach(renderer.get());
  if (replay.player) return PlayReplay(*game, *replay.player, options);
  return PlayWatching(window.get(), renderer.get(), place, std::move(game), options, *taps);
}

}  // namespace app
