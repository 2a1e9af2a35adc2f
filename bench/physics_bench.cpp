// One physics step with many moving trigger bodies (swimmers), as in a crowded run.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int kColumns = 50;
constexpr double kStep = 0.02;
constexpr float kSpeed = 2.5f;

// How the swimmers move: their position is written before each step, or the physics step carries
// them by their velocity.
enum class Drive { Transform, Velocity };

// Swimmers on a grid one unit apart swim left and wrap around; one still fish per row lies in
// their way, so contacts begin every step.
struct Crowd {
  plat::Engine engine;
  std::vector<plat::GameObject*> swimmers;

  Crowd(int count, Drive drive) {
    engine.SetSceneTrace({});
    for (int i = 0; i < count; ++i) {
      auto& swimmer = engine.CreateObject("swimmer");
      // Columns run from -25 to 24: swimmer 49 sits at x 24, and swimmer 50 starts the next row at
      // -25.
      swimmer.transform().position = {static_cast<float>(i % kColumns - kColumns / 2),
                                      static_cast<float>(i / kColumns), 0.0f};
      auto& body = swimmer.AddComponent<plat::Rigidbody2D>();
      body.gravityScale = 0.0f;
      if (drive == Drive::Velocity) body.SetVelocity({-kSpeed, 0.0f});
      // Two radii make 0.6, less than the spacing of 1, so neighbours in the grid do not touch.
      swimmer.AddComponent<plat::CircleCollider2D>(0.3f).isTrigger = true;
      swimmers.push_back(&swimmer);
    }
    // A partly filled last row gets its fish too: 100 swimmers make two rows, 101 would make
    // three.
    for (int row = 0; row * kColumns < count; ++row) {
      auto& fish = engine.CreateObject("fish");
      fish.transform().position = {0.5f, static_cast<float>(row), 0.0f};
      fish.AddComponent<plat::Rigidbody2D>().gravityScale = 0.0f;
      fish.AddComponent<plat::CircleCollider2D>(0.3f).isTrigger = true;
    }
    // The order matters: components have to be started before the first physics step can make
    // their bodies.
    engine.Step(0.0);  // starts the components
    Step(drive);       // makes the bodies
  }

  void Step(Drive drive) {
    for (plat::GameObject* swimmer : swimmers) {
      float& x = swimmer->transform().position.x;
      // 2.5 units a second for 0.02 seconds is 0.05 units, the same distance the velocity drive
      // asks for.
      if (drive == Drive::Transform) x -= kSpeed * static_cast<float>(kStep);
      // Wrapping by the full row width keeps the spacing: -25.05 becomes 24.95. It writes the
      // position under both drives.
      if (x < -kColumns / 2) x += kColumns;
    }
    // Physics is stepped directly, so the rest of an engine frame stays out of the measurement.
    engine.System<plat::PhysicsWorld>().FixedStep(engine, kStep);
  }
};

void StepCrowd(benchmark::State& state, Drive drive) {
  // Built before the timed loop, so setup is not counted.
  Crowd crowd(static_cast<int>(state.range(0)), drive);
  for (auto _ : state) crowd.Step(drive);
  // An item is one swimmer in one step; the still fish are not counted.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PhysicsStepSwimmersMovedByTransform(benchmark::State& state) { StepCrowd(state, Drive::Transform); }
void BM_PhysicsStepSwimmersMovedByVelocity(benchmark::State& state) { StepCrowd(state, Drive::Velocity); }

BENCHMARK(BM_PhysicsStepSwimmersMovedByTransform)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepSwimmersMovedByVelocity)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
