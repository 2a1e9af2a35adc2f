#include "app/browser/BrowserRunner.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/FrameStepRounder.h"
#include "app/GameStart.h"
#include "app/ReplayWatch.h"
#include "app/SdlGame.h"
#include "app/browser/PageState.h"
#include "app/browser/SaveFolderSync.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/SceneNames.h"
#include "platform/engine/SessionRequest.h"
#include "platform/present/ui/UiSystem.h"

namespace app {
namespace {

constexpr const char* kSaveFolder = "/save";
constexpr double kLongestFrame = 0.1;  // a tab that was hidden resumes without a leap

// The page's size in its own pixels, which the canvas fills.
EM_JS(int, PageWidth, (), { return window.innerWidth; });
EM_JS(int, PageHeight, (), { return window.innerHeight; });

// The safe area's inset at one edge (0 left, 1 top, 2 right, 3 bottom), in the page's pixels: what
// the notch, the rounded corners and the browser's own bars leave clear. A hidden box held at the
// page's edges and padded by the insets, made once the game runs, reads them as they are now (after
// a resize, a rotation).
EM_JS(double, PageSafeInset, (int edge), {
  if (!Module.safeBox) {
    const box = document.createElement('div');
    box.style.cssText = 'position: fixed; inset: 0; visibility: hidden; pointer-events: none; padding: ' +
      'env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(box);
    Module.safeBox = box;
  }
  const style = getComputedStyle(Module.safeBox);
  return parseFloat([style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom][edge]) || 0;
});

// A finger's width on the page (about 7 mm), which every control's hit area reaches on a touch screen.
constexpr float kFingerPagePixels = 44.0f;
EM_JS(int, PageHasTouchScreen, (), { return matchMedia('(pointer: coarse)').matches ? 1 : 0; });

// As the page's own rule for its "turn your phone" notice has it.
EM_JS(int, PageInPortrait, (), { return matchMedia('(orientation: portrait)').matches ? 1 : 0; });

// The page hides its loading screen, or says why the game could not start.
EM_JS(void, TellPageStarted, (), {
  if (Module.onGameStarted) Module.onGameStarted();
});
// The game was left (the back key in the hall): the page offers to play again.
EM_JS(void, TellPageQuit, (), {
  if (Module.onGameQuit) Module.onGameQuit();
});
EM_JS(void, TellPageFailed, (const char* why), {
  if (Module.onGameFailed) Module.onGameFailed(UTF8ToString(why));
});

// The game on the page. It lives as long as the page, so it is never destroyed.
class BrowserGame {
 public:
  explicit BrowserGame(RunOptions options) : options_(std::move(options)), saves_(kSaveFolder) {
    options_.dataDir = kSaveFolder;
    saves_.Load();
  }

  static void Tick(void* self) { static_cast<BrowserGame*>(self)->Frame(); }

  // While a replay is watched, the state is the recorded game's.
  std::string State() {
    if (watching_) return PageState(watching_->engine(), frames_, stepMs_);
    return game_ ? PageState(game_->engine(), frames_, stepMs_) : std::string("{\"scene\":\"\"}");
  }

  std::string Control(std::string_view name) {
    if (!game_) return "null";
    const float pageScale = WindowSize(window_).x / OutputSize(renderer_).x;
    return ControlPlace(game_->engine(), name, pageScale);
  }

  std::string Controls() {
    if (!game_) return "[]";
    return ShownControls(game_->engine(), WindowSize(window_).x / OutputSize(renderer_).x);
  }

  void PressBack() { backPressed_ = true; }

 private:
  void Frame() {
    if (!game_ && !watching_) {
      if (saves_.Ready() && !Start()) emscripten_cancel_main_loop();
      return;
    }
    const double now = emscripten_get_now() / 1000.0;
    const double seconds = std::clamp(now - last_, 0.0, kLongestFrame);
    last_ = now;
    if (watching_) {
      WatchFrame(seconds);
      ++frames_;
      return;
    }
    FollowOrientation();
    FollowSafeArea();
    DeliverBack();
    game_->PumpEvents();
    game_->engine().Step(rounder_.Next(seconds));
    stepMs_ = emscripten_get_now() - now * 1000.0;
    ++frames_;
    saves_.PushChanges();
    if (auto watch = game_->engine().System<plat::SessionRequest>().TakeWatch()) {
      Watch(*watch);
      return;
    }
    if (game_->engine().QuitRequested()) {
      EndGame(game_->engine());
      saves_.PushChanges();
      emscripten_cancel_main_loop();
      TellPageQuit();
    }
  }

  bool Start() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) return Fail("no canvas");
    window_ = SDL_CreateWindow("Driftscale", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, PageWidth(), PageHeight(),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return Fail("no canvas");
    game_ = std::make_unique<SdlGame>(window_, options_);
    if (!game_->Start(options_, Backend::Browser)) return Fail("the game could not start");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) return Fail("no WebGL drawing");
    game_->Attach(renderer_);
    game_->engine().System<plat::SessionRequest>().watchable = true;
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &BrowserGame::VisibilityChanged);
    last_ = emscripten_get_now() / 1000.0;
    TellPageStarted();
    return true;
  }

  // A replay asked for in the hall: the session ends as a quit ends it (its save in the browser's
  // storage), the replay is watched, and the game opens anew in the hall.
  void Watch(const plat::SessionRequest::Watch& watch) {
    EndGame(game_->engine());
    WaitForSaves();
    saves_.PushChanges();
    game_.reset();
    watching_ = ReplayWatch::Open(window_, renderer_, watch);
    if (!watching_) Reopen();
  }

  void WatchFrame(double seconds) {
    if (backPressed_) {
      backPressed_ = false;
      watching_->Hear({.type = plat::InputEvent::Type::KeyDown, .key = plat::Key::Back});
    }
    if (watching_->Frame(seconds)) return;
    watching_.reset();
    Reopen();
  }

  void Reopen() {
    RunOptions again = options_;
    again.scene = std::string(game::SceneNames::kHall);
    game_ = std::make_unique<SdlGame>(window_, again);
    if (!game_->Start(again, Backend::Browser)) {
      Fail("the game could not start");
      emscripten_cancel_main_loop();
      return;
    }
    game_->Attach(renderer_);
    game_->engine().System<plat::SessionRequest>().watchable = true;
  }

  bool Fail(const char* why) {
    std::fprintf(stderr, "driftscale: %s (%s)\n", why, SDL_GetError());
    TellPageFailed(why);
    return false;
  }

  // In portrait the page shows its "turn your phone" notice; the game behind it is paused as when
  // the window loses its focus, and goes on when the phone is turned back.
  void FollowOrientation() {
    const bool portrait = PageInPortrait() != 0;
    if (portrait == portrait_) return;
    portrait_ = portrait;
    Send(portrait ? plat::InputEvent::Type::FocusLost : plat::InputEvent::Type::FocusGained);
  }

  // The layout keeps its controls inside the browser's safe area; the page gives it in its own
  // pixels, the layout takes the drawing's. On a touch screen every control takes presses over at
  // least a finger's width.
  void FollowSafeArea() {
    const plat::Vec2 output = OutputSize(renderer_);
    const float scale = output.x / WindowSize(window_).x;
    const auto inset = [scale](int edge) { return static_cast<float>(PageSafeInset(edge)) * scale; };
    auto& ui = game_->engine().System<plat::UiSystem>();
    ui.SetSafeArea({inset(0), inset(1), inset(2), inset(3)}, output);
    ui.SetFingerSize(PageHasTouchScreen() != 0 ? kFingerPagePixels * scale : 0.0f);
  }

  // A hidden page may never come back (a phone closes it in the background, a reload or a closed
  // tab hides it last): the game hears at once that it lost its focus, which saves, and the save
  // goes to the browser's storage before the page stops being called. The browser no longer calls
  // the frames of a hidden page, so the push cannot wait for a later frame: the save writer is
  // waited for first, else the push would carry the record before this one.
  static EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* change, void* self) {
    auto& page = *static_cast<BrowserGame*>(self);
    if (!page.game_) return EM_FALSE;  // watching a replay: nothing of the player's to keep
    page.Send(change->hidden ? plat::InputEvent::Type::FocusLost : plat::InputEvent::Type::FocusGained);
    if (change->hidden) {
      page.game_->PumpEvents();
      page.game_->engine().Step(0.0);
      WaitForSaves();
      page.saves_.PushChanges();
    }
    return EM_FALSE;
  }

  // Returns once the save writer has written what was handed to it (on the page it writes on
  // this thread, as it is handed each record).
  static void WaitForSaves() {
    const game::GlobalManager* global = game::GlobalManager::Instance;
    if (global != nullptr && global->DATA != nullptr) global->DATA->WaitForWrites();
  }

  void Send(plat::InputEvent::Type type) {
    plat::InputEvent event;
    event.type = type;
    game_->engine().input().Push(event);
  }

  // The browser's back gesture, which the page turns into a call, is the back key.
  void DeliverBack() {
    if (!backPressed_) return;
    backPressed_ = false;
    plat::InputEvent event;
    event.type = plat::InputEvent::Type::KeyDown;
    event.key = plat::Key::Back;
    game_->engine().input().Push(event);
    event.type = plat::InputEvent::Type::KeyUp;
    game_->engine().input().Push(event);
  }

  RunOptions options_;
  FrameStepRounder rounder_{1.0 / 60.0};  // the page is not told its display's refresh
  SaveFolderSync saves_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlGame> game_;         // none while a replay is watched
  std::unique_ptr<ReplayWatch> watching_;
  double last_ = 0.0;
  std::uint64_t frames_ = 0;
  double stepMs_ = 0.0;
  bool portrait_ = false;
  bool backPressed_ = false;
};

BrowserGame* page = nullptr;

}  // namespace

int RunBrowser(const RunOptions& options) {
  page = new BrowserGame(options);
  emscripten_set_main_loop_arg(&BrowserGame::Tick, page, 0, 0);
  return 0;
}

}  // namespace app

// Called by the page (see shell.html).
extern "C" {

// The test hook: the game's state as JSON; the text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* driftscale_state() {
  static std::string text;
  text = app::page ? app::page->State() : std::string("{\"scene\":\"\"}");
  return text.c_str();
}

// The test hook: where a shown control is on the page, as JSON (null when not shown).
EMSCRIPTEN_KEEPALIVE const char* driftscale_control(const char* name) {
  static std::string text;
  text = app::page ? app::page->Control(name) : std::string("null");
  return text.c_str();
}

// The test hook: every shown control a finger can press and where it takes presses, as JSON.
EMSCRIPTEN_KEEPALIVE const char* driftscale_controls() {
  static std::string text;
  text = app::page ? app::page->Controls() : std::string("[]");
  return text.c_str();
}

// The browser's back gesture.
EMSCRIPTEN_KEEPALIVE void driftscale_back() {
  if (app::page) app::page->PressBack();
}
}
