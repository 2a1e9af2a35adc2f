/*
 * Builds the look of a time warp: a tint over the screen, streaks on the camera and a readout with
 * a draining or filling bar. Everything starts unseen, and pointers to the parts are stored in one
 * game::TimeWarpLook, which is made first so that the helpers can fill it in.
 */
#include "scenes/feel/TimeWarp.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/Label.h"
#include "run/feel/TimeWarpLook.h"
#include "scenes/kit/Widgets.h"
#include "scenes/stage/StageLayout.h"

namespace scenes {
namespace {

using kit::Place;
using plat::Anchor;

constexpr int kStreaks = 24;
constexpr int kStreakOrder = 22;  // in front of the swimmers, behind the water's surface
constexpr int kTintOrder = -40;   // over the world, under every control
// Alpha 0 keeps the tint unseen until its alpha is raised.
constexpr plat::Color kTint{0.45f, 0.35f, 1.0f, 0.0f};

// On the camera, so they stay on the screen while it follows the fish; at the world's depth.
void AddStreaks(plat::Engine& engine, game::TimeWarpLook& look) {
  plat::GameObject* camera = engine.FindWithTag("MainCamera");
  // With no camera the list of streaks stays empty and viewHalfHeight keeps its default; the tint
  // and readout are still made.
  if (camera == nullptr) return;
  for (int i = 0; i < kStreaks; ++i) {
    plat::GameObject& object = engine.CreateObject("warpStreak", camera);
    // Cancels the camera's own depth: were the camera offset to z = -10, a local z of 10 would put
    // the streak at 0.
    object.transform().position = {0.0f, 0.0f, -StageLayout::kCameraOffset.z};
    auto& streak = object.AddComponent<plat::SpriteRenderer>();
    streak.picture = "art/world/particle_dot";
    streak.size = {2.5f, 0.09f};
    streak.order = kStreakOrder;
    streak.visible = false;
    look.streaks.push_back(&streak);
  }
  look.viewHalfHeight = StageLayout::kCameraHalfHeight;
}

void AddReadout(plat::Engine& engine, game::TimeWarpLook& look) {
  plat::GameObject& readout = kit::Element(engine, "TimeWarpReadout", nullptr, {Anchor::TopLeft(), {26.0f, 68.0f}, {236.0f, 44.0f}});
  kit::Picture(engine, "icon", &readout, kit::UiArt("icon_timewarp"), {Anchor::Left(), {0.0f, 0.0f}, {44.0f, 44.0f}})
      .catchPresses = false;
  plat::Label& title = kit::Text(engine, "title", &readout, "TIME WARP", kit::TextStyle::SmallLight,
                                 {Anchor::TopLeft(), {54.0f, -2.0f}, {170.0f, 24.0f}});
  title.align = plat::TextAlign::Left;
  plat::Image& frame = kit::Picture(engine, "bar", &readout, kit::UiArt("bar_gauge_frame"), {Anchor::TopLeft(), {54.0f, 24.0f}, {150.0f, 20.0f}});
  frame.catchPresses = false;
  // Inset by 4 units on every side: 4 + 142 + 4 is the frame's 150, and 4 + 12 + 4 its 20.
  plat::Image& fill = kit::Picture(engine, "fill", &frame.gameObject(), kit::UiArt("bar_gauge_fill"), {Anchor::TopLeft(), {4.0f, 4.0f}, {142.0f, 12.0f}});
  fill.fill = plat::ImageFill::Horizontal;
  fill.catchPresses = false;
  // Hiding the parent hides the icon, title and bar with it, so one switch serves the whole
  // readout.
  readout.SetActive(false);
  look.readout = &readout;
  look.readoutFill = &fill;
}

}  // namespace

void AddTimeWarpLook(plat::Engine& engine) {
  auto& look = engine.CreateObject("TimeWarpLook").AddComponent<game::TimeWarpLook>();
  plat::Image& tint = kit::ScreenCover(engine, "TimeWarpTint", kTint, kTintOrder);
  tint.catchPresses = false;
  look.tint = &tint;
  AddStreaks(engine, look);
  AddReadout(engine, look);
}

}  // namespace scenes
