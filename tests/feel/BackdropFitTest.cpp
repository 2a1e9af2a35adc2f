#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiSystem.h"
#include "scenes/kit/Widgets.h"
#include "support/SceneHarness.h"

namespace {

using scenes::kit::BackdropFit;

struct Shape {
  const char* name;
  float width;
  float height;
};

// On every window shape a backdrop keeps the 16:9 shape it was drawn at: covering, it reaches
// every edge of the screen and is cropped by the overflow, its bottom edge (the floor the menu
// controls stand on) on the screen's; contained, it lies whole inside.
TEST(BackdropFit, KeepsItsShapeOnEveryScreen) {
  for (const Shape& shape : {Shape{"4:3", 1024.0f, 768.0f}, Shape{"16:9", 1280.0f, 720.0f},
                             Shape{"21:9", 2520.0f, 1080.0f}, Shape{"tall phone", 1080.0f, 2340.0f}}) {
    SCOPED_TRACE(shape.name);
    testing_support::SceneHarness harness;
    plat::Engine& engine = harness.engine();
    engine.input().Push({.type = plat::InputEvent::Type::Resized,
                         .width = static_cast<int>(shape.width),
                         .height = static_cast<int>(shape.height)});
    plat::Image& cover = scenes::kit::Backdrop(engine, "art/ui/bg_hall");
    plat::Image& contain = scenes::kit::Backdrop(engine, "art/ui/bg_map", BackdropFit::Contain);
    harness.Frames(2);
    auto& ui = engine.System<plat::UiSystem>();
    const plat::UiScreen screen = ui.ScreenOf({shape.width, shape.height});
    const auto covered = ui.PixelRectOf(cover.gameObject(), screen);
    const auto contained = ui.PixelRectOf(contain.gameObject(), screen);
    ASSERT_TRUE(covered && contained);
    for (const plat::Rect& rect : {*covered, *contained}) EXPECT_NEAR(rect.w / rect.h, 16.0f / 9.0f, 0.01f);
    EXPECT_LE(covered->x, 0.5f);
    EXPECT_LE(covered->y, 0.5f);
    EXPECT_GE(covered->x + covered->w, shape.width - 0.5f);
    EXPECT_NEAR(covered->y + covered->h, shape.height, 0.5f);
    EXPECT_GE(contained->x, -0.5f);
    EXPECT_GE(contained->y, -0.5f);
    EXPECT_LE(contained->x + contained->w, shape.width + 0.5f);
    EXPECT_LE(contained->y + contained->h, shape.height + 0.5f);
  }
}

}  // namespace
