#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "core/ManagersFixture.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Button.h"
#include "platform/present/ui/UiSystem.h"
#include "scenes/stage/StageScenes.h"

namespace {

struct Shape {
  const char* name;
  int width;
  int height;
};

constexpr Shape kShapes[] = {{"4:3", 1024, 768},   {"3:2", 1080, 720},   {"16:10", 1280, 800},
                             {"16:9", 1280, 720},  {"2:1", 1440, 720},   {"21:9", 2520, 1080}};

// A later run (no how-to) of the first stage on a screen of the given shape.
class RunFraming : public game_test::ManagersFixture {
 protected:
  void Load(const Shape& shape) {
    output_ = {static_cast<float>(shape.width), static_cast<float>(shape.height)};
    Record().isFirstTimeOpen = false;
    engine().input().Push({.type = plat::InputEvent::Type::Resized, .width = shape.width, .height = shape.height});
    scenes::RegisterStageScenes(engine());
    engine().LoadScene("6Gameplay_1PortOfSouthampton");
    scene_.Frames(2);
  }
  plat::Camera& Camera() { return *engine().FindWithTag("MainCamera")->GetComponent<plat::Camera>(); }
  plat::CameraView View() { return Camera().View(output_); }
  void Press(bool down) {
    engine().input().Push({.type = down ? plat::InputEvent::Type::PointerDown : plat::InputEvent::Type::PointerUp,
                           .position = {output_.x * 0.5f, output_.y * 0.5f}});
  }

  // The fish's drawn pictures, left and right edge in screen pixels.
  std::pair<float, float> FishSpan() {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    const plat::CameraView view = View();
    std::function<void(const plat::GameObject&)> visit = [&](const plat::GameObject& object) {
      if (!object.ActiveInHierarchy()) return;
      if (const auto* sprite = object.GetComponent<plat::SpriteRenderer>(); sprite && sprite->visible) {
        const float x = object.WorldPosition().x - sprite->pivot.x * sprite->size.x;
        left = std::min(left, view.WorldToScreen({x, 0.0f}).x);
        right = std::max(right, view.WorldToScreen({x + sprite->size.x, 0.0f}).x);
      }
      for (const plat::GameObject* child : object.Children()) visit(*child);
    };
    visit(*engine().FindWithTag("Player"));
    return {left, right};
  }

  plat::Vec2 output_{};
};

// On every shape from 4:3 to 21:9 no control of the run stands over the band the fish swims in, so
// the fish is never hidden under one, whether it climbs, sinks or tilts.
TEST_F(RunFraming, NoControlStandsOverTheFishsBand) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Load(shape);
    auto& ui = engine().System<plat::UiSystem>();
    const plat::UiScreen screen = ui.ScreenOf(output_);
    int controls = 0;
    for (int step = 0; step < 6; ++step) {
      Press(step % 2 == 0);
      for (int frame = 0; frame < 50; ++frame) {
        scene_.Frames(1);
        const auto [fishLeft, fishRight] = FishSpan();
        ASSERT_GT(fishLeft, 0.0f) << "the fish is on the screen";
        controls = 0;
        for (const plat::UiPlacement& placed : ui.Place(screen)) {
          if (placed.object->GetComponent<plat::Button>() == nullptr) continue;
          ++controls;
          const plat::Rect rect = screen.ToPixels(placed.area);
          EXPECT_TRUE(rect.x + rect.w <= fishLeft || rect.x >= fishRight)
              << placed.object->Name() << " spans " << rect.x << ".." << rect.x + rect.w << ", the fish "
              << fishLeft << ".." << fishRight;
        }
      }
    }
    EXPECT_GE(controls, 6) << "pause, three power-ups, a gun and the rocket are on the screen";
  }
}

// At the camera's lowest point (the fish on the sea floor) even two boss charges' shakes at once
// never carry the view below the sea floor's art, while the view still shakes.
TEST_F(RunFraming, TheViewNeverShowsBelowTheSeaFloor) {
  for (const Shape& shape : {kShapes[0], kShapes[3], kShapes[5]}) {
    SCOPED_TRACE(shape.name);
    Load(shape);
    scene_.RealSeconds(6.0);  // the fish sinks to the floor and the camera settles on it
    float floor = std::numeric_limits<float>::max();
    for (const plat::GameObject* tile : {engine().FindByName("nearLayer")}) {
      const auto* sprite = tile->GetComponent<plat::SpriteRenderer>();
      floor = std::min(floor, tile->WorldPosition().y - sprite->pivot.y * sprite->size.y);
    }
    auto& shake = *engine().FindWithTag("MainCamera")->GetComponent<plat::CameraShake>();
    shake.Shake(1.0f, 2.0f);
    shake.Shake(1.0f, 2.0f);
    float widest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
      scene_.Frames(1);
      const plat::CameraView view = View();
      EXPECT_GE(view.centre.y - view.halfHeight, floor - 1e-4f) << "frame " << frame;
      widest = std::max(widest, std::abs(view.centre.x - Camera().gameObject().WorldPosition().x - Camera().framing.x));
    }
    EXPECT_GT(widest, 0.5f) << "the shake still shakes";
  }
}

}  // namespace
