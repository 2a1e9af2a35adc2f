/*
 * Builds a fish from an empty element with two pictures in it and gives it two independent looping
 * animators. One turns the tail about its joint, the other moves the parent element, so body and
 * tail bob together while the tail keeps wagging. The tail is made before the body so that the
 * body lies over it.
 */
#include "scenes/kit/SwimmingFish.h"

#include "meta/ChosenFishView.h"
#include "platform/engine/GameObject.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiRect.h"

namespace scenes::kit {
namespace {

using plat::Anchor;
using plat::Vec2;

constexpr float kBob = 16.0f;          // reference units up and back
constexpr double kBobSeconds = 2.4;
constexpr float kWagDegrees = 14.0f;
constexpr double kWagSeconds = 0.3;

// The tail turns about its joint, 0.9 across and half-way down its picture; its picture is 0.4 of
// the body's width and 0.625 of its height, its centre 0.36 of the body's width left of the body's.
plat::Image& WaggingTail(plat::Engine& engine, plat::GameObject& fish, const std::string& fishId, Vec2 size) {
  // A body of 200x100 gets a tail of 80x62.5, set 72 to the left.
  plat::Image& tail = Picture(engine, "tail", &fish, game::ChosenFishView::FishArt(fishId, "tail"),
                              Place{Anchor::Centre(), {-0.36f * size.x, 0.0f}, {0.4f * size.x, 0.625f * size.y}});
  tail.catchPresses = false;
  tail.gameObject().GetComponent<plat::UiRect>()->pivot = {0.9f, 0.5f};
  auto& wag = tail.gameObject().AddComponent<plat::Animator>();
  wag.AddState("wag")
      .Track(plat::RotationOf(tail.gameObject()),
             {{0.0, -kWagDegrees}, {kWagSeconds * 0.5, kWagDegrees}, {kWagSeconds, -kWagDegrees}})
      .Loop();
  wag.defaultState = "wag";
  return tail;
}

// The track writes absolute offsets built from restAt, so a later change to the fish's own offset
// is overwritten; move its parent instead. A fish resting at y 100 rises to 84 after 1.2 s and is
// back at 100 after 2.4 s.
void Bob(plat::GameObject& fish, Vec2 restAt) {
  auto& rect = *fish.GetComponent<plat::UiRect>();
  auto& swim = fish.AddComponent<plat::Animator>();
  swim.AddState("swim")
      .Track(plat::Bind<Vec2>(rect, [&rect](Vec2 at) { rect.offset = at; }),
             {{0.0, restAt}, {kBobSeconds * 0.5, {restAt.x, restAt.y - kBob}}, {kBobSeconds, restAt}})
      .Loop();
  swim.defaultState = "swim";
}

}  // namespace

SwimmingFishParts SwimmingFish(plat::Engine& engine, std::string name, plat::GameObject* parent,
                               const std::string& fishId, const Place& place) {
  SwimmingFishParts parts;
  parts.fish = &Element(engine, std::move(name), parent, place);
  parts.tail = &WaggingTail(engine, *parts.fish, fishId, place.size);
  parts.body = &Picture(engine, "body", parts.fish, game::ChosenFishView::FishArt(fishId, "body"),
                        Place{Anchor::Centre(), {}, place.size});
  parts.body->catchPresses = false;
  Bob(*parts.fish, place.offset);
  return parts;
}

}  // namespace scenes::kit
