#include "scenes/DemoScene.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace scenes {
namespace {

// Drops a bubble every second and lets each bubble rise for a while.
class BubbleMaker : public plat::Component {
 public:
  BubbleMaker() { DefineOperation("MakeBubble", [this] { MakeBubble(); }); }

  void OnCreate() override {
    bubble_ = &engine().AddTemplate({"bubble", "Bubble", [](plat::GameObject&) {}});
    InvokeRepeating("MakeBubble", 1.0, 1.0);
  }

 private:
  void MakeBubble() {
    auto& made = engine().Instantiate(*bubble_, {engine().random().Range(-5.0f, 5.0f), -4.0f, 0.0f});
    engine().Destroy(made, 3.0);
    plat::Log("bubble " + std::to_string(++count_));
  }

  const plat::Template* bubble_ = nullptr;
  int count_ = 0;
};

}  // namespace

void BuildDemoScene(plat::Engine& engine) { engine.CreateObject("bubbles").AddComponent<BubbleMaker>(); }

}  // namespace scenes
