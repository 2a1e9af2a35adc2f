#include "scenes/feel/BossDefeat.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/anim/Animator.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/ui/Image.h"
#include "platform/present/ui/UiRect.h"
#include "run/feel/BossDefeatMoment.h"
#include "scenes/kit/UiSound.h"
#include "scenes/kit/Widgets.h"

namespace scenes {
namespace {

using kit::Place;
using plat::Anchor;

constexpr int kBannerOrder = 250;  // where the boss warning shows, under the run's panels
constexpr int kBurstOrder = 30;    // in front of the boss
constexpr plat::Color kVictoryGold{1.0f, 0.78f, 0.25f, 1.0f};
// It takes the place of the boss's emptied bar, over the stage and clear of the fish's band.
constexpr plat::Vec2 kShownAt{0.0f, 88.0f};
constexpr float kAboveScreen = -140.0f;
constexpr double kShownFor = 2.4;  // real seconds before it leaves

// Drops in from above with the fanfare, its trophy bobbing, and after a while rises away and
// hides itself; on real time, so it also plays out over a stopped game. The plate is never
// scaled, so its slices stay joined.
void AddBannerMotion(plat::GameObject& banner, plat::UiRect& rect, plat::GameObject& trophy) {
  auto& animator = banner.AddComponent<plat::Animator>();
  animator.realTime = true;
  plat::Engine& engine = banner.engine();
  animator.AddState("defeatIn")
      .At(0.0, plat::Do(animator, [&engine] { kit::PlayUiSound(engine, "achievement"); }))
      .Track(plat::OffsetOf(rect), {{0.0, {kShownAt.x, kAboveScreen}}, {0.22, {kShownAt.x, kShownAt.y + 12.0f}}, {0.32, kShownAt}})
      .Track(plat::ScaleOf(trophy), {{0.0, {1.0f, 1.0f}}, {0.3, {1.25f, 1.25f}}, {0.6, {1.0f, 1.0f}}, {0.9, {1.18f, 1.18f}},
                                     {1.2, {1.0f, 1.0f}}, {kShownFor, {1.0f, 1.0f}}})
      .Then("defeatOut");
  animator.AddState("defeatOut")
      .Track(plat::OffsetOf(rect), {{0.0, kShownAt}, {0.1, {kShownAt.x, kShownAt.y + 10.0f}}, {0.35, {kShownAt.x, kAboveScreen}}})
      .At(0.35, plat::SetTo(plat::ActiveOf(banner), false));
  animator.defaultState = "defeatIn";
}

plat::GameObject& AddBanner(plat::Engine& engine) {
  plat::GameObject& banner = kit::Element(engine, "BossDefeated", nullptr, {Anchor::Top(), kShownAt, {540.0f, 100.0f}});
  auto& rect = *banner.GetComponent<plat::UiRect>();
  rect.order = kBannerOrder;
  plat::Image& plate = kit::Picture(engine, "plate", &banner, kit::UiArt("panel"), {Anchor::Stretch(), {}, {}});
  plate.borders = {64.0f, 64.0f, 64.0f, 64.0f};
  plate.borderScale = 0.5f;
  plate.color = kVictoryGold;
  plate.catchPresses = false;
  plat::Image& trophy = kit::Picture(engine, "icon", &banner, kit::UiArt("icon_trophy"), {Anchor::Left(), {34.0f, 0.0f}, {70.0f, 70.0f}});
  trophy.catchPresses = false;
  kit::Text(engine, "title", &banner, "Boss defeated!", kit::TextStyle::Title, {Anchor::Centre(), {44.0f, 0.0f}, {420.0f, 56.0f}});
  AddBannerMotion(banner, rect, trophy.gameObject());
  banner.SetActive(false);
  return banner;
}

plat::ParticleEffect& AddBurst(plat::Engine& engine) {
  auto& burst = engine.CreateObject("BossDefeatBurst").AddComponent<plat::ParticleEffect>();
  burst.picture = "art/world/sparkle";
  burst.rate = 0.0f;
  burst.burst = 48;
  burst.duration = 0.1f;
  burst.lifetime = 1.1f;
  burst.lifetimeSpread = 0.3f;
  burst.speed = 4.5f;
  burst.speedSpread = 2.5f;
  burst.directionSpread = 180.0f;
  burst.gravity = {0.0f, -3.0f};
  burst.area = {1.6f, 1.2f};
  burst.startSize = 0.55f;
  burst.endSize = 0.1f;
  burst.startColor = {1.0f, 0.93f, 0.55f, 1.0f};
  burst.endColor = {1.0f, 0.7f, 0.2f, 0.0f};
  burst.playOnCreate = false;
  burst.order = kBurstOrder;
  return burst;
}

}  // namespace

void AddBossDefeatMoment(plat::Engine& engine) {
  auto& moment = engine.CreateObject("BossDefeatMoment").AddComponent<game::BossDefeatMoment>();
  moment.banner = &AddBanner(engine);
  moment.burst = &AddBurst(engine);
  moment.shake = plat::FindComponentWithTag<plat::CameraShake>(engine, "MainCamera");
}

}  // namespace scenes
