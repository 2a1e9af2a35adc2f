// One frame of game logic and physics in a stage scene during a boss fight, headless (null canvas),
// as the headless runner steps it: 1/60 s of real time, with the fixed physics steps that fall into
// it. The scene is built through the engine as the runner builds it; the autoplay bot plays until
// the run's boss has come in, then the benchmark fights it through the fire controls while it
// keeps the fight going between measured frames (the fish's health and the boss's health are
// topped up, so that neither dies). With extra swimmers the stage also holds that many more of its
// own swimmers (copies of its spawner's templates), topped up between frames as they leave or are
// eaten. They come in one of two layouts:
//   - a shoal: a stream as a spawner would send it, two swimmers per unit of length over the
//     whole water band, starting at the left edge and reaching as far right as the count needs, so
//     that the crowd per unit of water stays the same and only the number of swimmers grows;
//   - a crowd: all of them at once in the 20 x 5 units of water in view, so that each one overlaps
//     more others the more there are.
//
// The time of each frame is taken around Engine::Step alone (manual timing); the bookkeeping
// between frames is not counted. The counter physicsUsPerStep is the physics of one fixed step
// alone (Box2D's step, bodies taking over their objects' moves and back, and the contacts told),
// averaged over the measured frames: what the number of swimmers weighs on most. The counters
// bodies and waiting are the bodies in the physics world after the last frame and how many of them
// waited outside Box2D's broad phase in its last step (nothing they meet was near).
//
// The drawn variant also draws every frame with SDL's software renderer into a 1280 x 720 picture
// in memory, as a machine without a graphics driver draws the window: the same stage and fight,
// the frame's logic and its drawing together.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SdlCanvas.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/ControlOnScreen.h"
#include "run/bot/AutoplayBot.h"
#include "run/flow/GameplayProgression.h"
#include "run/flow/PanelsAutoplay.h"
#include "run/player/HealthbarScript.h"
#include "run/weapons/GunsAutoplay.h"
#include "run/world/BossAttackScript.h"
#include "run/world/FishSpawner.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kLongestWaitForBoss = 300.0;  // real seconds of the run
constexpr int kFramesBetweenShots = 15;
constexpr float kLeftmostX = -10.0f;
constexpr float kRightmostX = 10.0f;
constexpr float kLowestY = -1.9f;
constexpr float kHighestY = 3.4f;
constexpr float kShoalPerUnit = 2.0f;  // swimmers per unit of length in a shoal

enum class Layout { Shoal, Crowd };
enum class Drawing { None, Software };

// The baked assets: $DRIFTSCALE_ASSETS, or the build folder's, one up from the benchmark.
void FindAssets() {
  if (std::getenv("DRIFTSCALE_ASSETS")) return;
  std::error_code error;
  const auto build = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
  ::setenv("DRIFTSCALE_ASSETS", (build / "assets").c_str(), 0);
}

// The time spent in the physics system's fixed steps. Systems step in the order they were added,
// so one probe added just before the physics system and one just after take its time.
struct PhysicsTime {
  std::chrono::steady_clock::time_point start;
  double seconds = 0.0;
  int steps = 0;
};

class PhysicsProbe final : public plat::EngineSystem {
 public:
  PhysicsProbe(PhysicsTime& time, bool before) : time_(time), before_(before) {}

  void FixedStep(plat::Engine& /*engine*/, double /*seconds*/) override {
    const auto now = std::chrono::steady_clock::now();
    if (before_) {
      time_.start = now;
      return;
    }
    time_.seconds += std::chrono::duration<double>(now - time_.start).count();
    ++time_.steps;
  }

 private:
  PhysicsTime& time_;
  bool before_;
};

template <class T>
T* Tagged(plat::Engine& engine, const char* tag) {
  plat::GameObject* object = engine.FindWithTag(tag);
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
void RemoveObjectOf(plat::Engine& engine) {
  if (T* component = engine.FindComponent<T>()) engine.Destroy(component->gameObject());
}

class BossFightStage {
 public:
  BossFightStage(const std::string& scene, int extraSwimmers, Layout layout, Drawing drawing = Drawing::None)
      : extra_(extraSwimmers), layout_(layout) {
    plat::SetLogSink({});
    engine_.SetSceneTrace({});
    engine_.AddSystem<PhysicsProbe>(physicsTime_, true);
    engine_.System<plat::PhysicsWorld>();
    engine_.AddSystem<PhysicsProbe>(physicsTime_, false);
    if (drawing == Drawing::Software) {
      FindAssets();
      target_.emplace(kWidth, kHeight);
      engine_.System<plat::Renderer>().SetCanvas(std::make_unique<plat::SdlCanvas>(*target_));
    }
    scenes::RegisterScenes(engine_);
    scenes::PrepareSceneStart(engine_, scene);
    engine_.Step(0.0);  // the managers load the save record
    // A later run: no tutorial, the boss at 80 m.
    game::GlobalManager::Instance->DATA->SaveData()->isFirstTimeOpen = false;
    engine_.LoadScene(scene);
    game::AttachAutoplay(engine_);
  }
  ~BossFightStage() { engine_.System<plat::Renderer>().SetCanvas(nullptr); }
  BossFightStage(const BossFightStage&) = delete;
  BossFightStage& operator=(const BossFightStage&) = delete;

  // Plays until the boss is in the stage; false when it never comes.
  bool PlayUntilBoss() {
    progression_ = Tagged<game::GameplayProgression>(engine_, "gprog");
    if (!progression_) return false;
    while (!BossIn() && engine_.time().realTime < kLongestWaitForBoss) {
      engine_.Step(kFrameSeconds);
      KeepPlayerAlive();
    }
    if (!BossIn()) return false;
    // From here on the benchmark fights: the bot's hands leave the screen.
    RemoveObjectOf<game::AutoplayBot>(engine_);
    RemoveObjectOf<game::PanelsAutoplay>(engine_);
    RemoveObjectOf<game::GunsAutoplay>(engine_);
    engine_.Step(kFrameSeconds);
    templates_ = Tagged<game::FishSpawner>(engine_, "FishSpawner")->spawnees;
    const int drawable = game::FishSpawner::DrawableCount(Tagged<game::FishSpawner>(engine_, "FishSpawner")->FishProgress);
    if (static_cast<int>(templates_.size()) > drawable) templates_.resize(static_cast<std::size_t>(drawable));
    for (int i = 0; i < extra_; ++i) AddSwimmer(Uniform(kLeftmostX, FarthestX()));
    physicsTime_ = {};
    return true;
  }

  // One measured frame; gives its duration in seconds.
  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    engine_.Step(kFrameSeconds);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    KeepTheFightGoing();
    return spent.count();
  }

  std::size_t ObjectCount() const { return engine_.ObjectCount(); }
  std::size_t WaitingBodies() { return engine_.System<plat::PhysicsWorld>().WaitingBodyCount(); }
  std::size_t Bodies() { return engine_.System<plat::PhysicsWorld>().BodyCount(); }
  double PhysicsSecondsPerStep() const {
    return physicsTime_.steps > 0 ? physicsTime_.seconds / physicsTime_.steps : 0.0;
  }
  int StoppedFrames() const { return stoppedFrames_; }
  int FramesWithoutBoss() const { return framesWithoutBoss_; }

 private:
  bool BossIn() {
    return progression_->bossInstantiated && engine_.FindWithTag("Boss") != nullptr;
  }

  void KeepPlayerAlive() {
    if (auto* health = Tagged<game::HealthbarScript>(engine_, "Healthbar")) health->HealthbarAmount = 100;
  }

  void KeepTheFightGoing() {
    KeepPlayerAlive();
    if (auto* boss = Tagged<game::BossAttackScript>(engine_, "Boss")) {
      boss->bossHealthAmount = 100.0f;
    } else {
      ++framesWithoutBoss_;
    }
    if (engine_.TimeScale() <= 0.0f) ++stoppedFrames_;
    if (++frame_ % kFramesBetweenShots == 0 && progression_->gun1Button && progression_->gun1Button->Pressable()) {
      for (const char* control : {"gun1Btn", "gun2Btn", "FalconButton"}) Press(control);
    }
    TopUpSwimmers();
  }

  void Press(const char* name) {
    const plat::GameObject* control = engine_.FindByName(name);
    const auto rect = control ? plat::ControlOnScreen(engine_, *control) : std::nullopt;
    if (!rect) return;
    engine_.input().Push({.type = plat::InputEvent::Type::PointerDown, .position = rect->Centre()});
    engine_.input().Push({.type = plat::InputEvent::Type::PointerUp, .position = rect->Centre()});
  }

  void TopUpSwimmers() {
    std::erase_if(swimmers_, [](const plat::ObjectRef& swimmer) { return !swimmer; });
    while (static_cast<int>(swimmers_.size()) < extra_) AddSwimmer(FarthestX());
  }

  float FarthestX() const {
    if (layout_ == Layout::Crowd) return kRightmostX;
    return std::max(kRightmostX, kLeftmostX + static_cast<float>(extra_) / kShoalPerUnit);
  }

  void AddSwimmer(float x) {
    if (templates_.empty()) return;
    const std::size_t kind = swimmers_.size() % templates_.size();
    plat::GameObject& swimmer = engine_.Instantiate(*templates_[kind], {x, Uniform(kLowestY, kHighestY), 0.0f});
    swimmers_.emplace_back(&swimmer);
  }

  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  std::optional<plat::OffscreenTarget> target_;  // before the engine: its canvas draws into it
  PhysicsTime physicsTime_;                       // before the engine: its probes write into it
  plat::Engine engine_;
  int extra_;
  Layout layout_;
  game::GameplayProgression* progression_ = nullptr;
  std::vector<const plat::Template*> templates_;
  std::vector<plat::ObjectRef> swimmers_;
  std::mt19937 random_{7};
  int frame_ = 0;
  int stoppedFrames_ = 0;
  int framesWithoutBoss_ = 0;
};

void BM_BossFightFrame(benchmark::State& state, const char* scene, Layout layout, Drawing drawing) {
  BossFightStage stage(scene, static_cast<int>(state.range(0)), layout, drawing);
  if (!stage.PlayUntilBoss()) {
    state.SkipWithError("the boss never came");
    return;
  }
  for (auto _ : state) state.SetIterationTime(stage.Frame());
  state.counters["objects"] = static_cast<double>(stage.ObjectCount());
  state.counters["physicsUsPerStep"] = stage.PhysicsSecondsPerStep() * 1e6;
  state.counters["bodies"] = static_cast<double>(stage.Bodies());
  state.counters["waiting"] = static_cast<double>(stage.WaitingBodies());
  state.counters["stoppedFrames"] = stage.StoppedFrames();
  state.counters["framesWithoutBoss"] = stage.FramesWithoutBoss();
  if (stage.StoppedFrames() > 0 || stage.FramesWithoutBoss() > 0) state.SkipWithError("the fight did not go on");
}

#define DRIFTSCALE_STAGE_FRAME(name, scene, layout, drawing)                                            \
  BENCHMARK_CAPTURE(BM_BossFightFrame, name, scene, layout, drawing)->ArgName("extra")->UseManualTime()->Unit( \
      benchmark::kMicrosecond)

DRIFTSCALE_STAGE_FRAME(PortOfSouthampton, "6Gameplay_1PortOfSouthampton", Layout::Shoal, Drawing::None)->Arg(0);
DRIFTSCALE_STAGE_FRAME(ArthurLake, "6Gameplay_2ArthurLake", Layout::Shoal, Drawing::None)->Arg(0);
DRIFTSCALE_STAGE_FRAME(SphinxOase, "6Gameplay_3SphinxOase", Layout::Shoal, Drawing::None)->Arg(0);
DRIFTSCALE_STAGE_FRAME(SonOfKrakatoa, "6Gameplay_4SonOfKrakatoa", Layout::Shoal, Drawing::None)->Arg(0);
// The busiest stage: six kinds of swimmer and the most obstacles; with extra swimmers.
DRIFTSCALE_STAGE_FRAME(FrozenIceCube, "6Gameplay_5FrozenIceCube", Layout::Shoal, Drawing::None)
    ->Arg(0)->Arg(100)->Arg(1000)->Arg(5000);
DRIFTSCALE_STAGE_FRAME(FrozenIceCubeCrowd, "6Gameplay_5FrozenIceCube", Layout::Crowd, Drawing::None)
    ->Arg(100)->Arg(1000)->Arg(5000);

// Drawn at 1280 x 720 in software, every stage.
DRIFTSCALE_STAGE_FRAME(PortOfSouthamptonDrawn, "6Gameplay_1PortOfSouthampton", Layout::Shoal, Drawing::Software)->Arg(0);
DRIFTSCALE_STAGE_FRAME(ArthurLakeDrawn, "6Gameplay_2ArthurLake", Layout::Shoal, Drawing::Software)->Arg(0);
DRIFTSCALE_STAGE_FRAME(SphinxOaseDrawn, "6Gameplay_3SphinxOase", Layout::Shoal, Drawing::Software)->Arg(0);
DRIFTSCALE_STAGE_FRAME(SonOfKrakatoaDrawn, "6Gameplay_4SonOfKrakatoa", Layout::Shoal, Drawing::Software)->Arg(0);
DRIFTSCALE_STAGE_FRAME(FrozenIceCubeDrawn, "6Gameplay_5FrozenIceCube", Layout::Shoal, Drawing::Software)->Arg(0);

}  // namespace
