/*
 * BuildDemoScene puts together a camera, three background layers, water, a fish and three
 * swimmers, then adds two objects that only carry behaviour. The small components above it drive
 * the scene: Drift and Bob move their own objects every frame, while BubbleMaker and ChargeAndBlur
 * work through repeating named operations. ChargeAndBlur finds the camera and the water by tag, so
 * the tags and components set in AddCamera and AddWater have to match what it looks up.
 */
#include "scenes/DemoScene.h"

#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/present/render/BoxBlurEffect.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/ParticleEffect.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/render/WaterSurface.h"

namespace scenes {
namespace {

// Moves its object at a steady velocity; with `wrapAt` set, what leaves on the left comes back on
// the right.
class Drift : public plat::Component {
 public:
  plat::Vec2 velocity{};
  float wrapAt = 0.0f;

  void OnUpdate() override {
    auto& position = transform().position;
    const float dt = time().DeltaTime();
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    // Adding the full width, rather than setting the right edge, keeps the overshoot: with wrapAt
    // 13, an x of -13.02 becomes 12.98. Zero, the default, turns wrapping off, as the bubbles
    // need.
    if (wrapAt > 0.0f && position.x < -wrapAt) position.x += 2.0f * wrapAt;
  }
};

// Bobs its object up and down around where it started.
class Bob : public plat::Component {
 public:
  // The rest height is read once, so the object has to be in place before this runs; later changes
  // to its y are overwritten.
  void OnStart() override { restY_ = transform().position.y; }
  void OnUpdate() override {
    transform().position.y = restY_ + 0.8f * static_cast<float>(std::sin(time().gameTime * 1.7));
    // The cosine runs a quarter cycle ahead of the sine, so the tilt reaches 8 as the object rises
    // through its rest height and is zero at the top and bottom. One cycle takes 2π / 1.7, about
    // 3.7 s.
    transform().rotation = 8.0f * static_cast<float>(std::cos(time().gameTime * 1.7));
  }

 private:
  float restY_ = 0.0f;
};

// Drops a bubble every second and lets each bubble rise for a while.
class BubbleMaker : public plat::Component {
 public:
  BubbleMaker() { DefineOperation("MakeBubble", [this] { MakeBubble(); }); }

  void OnCreate() override {
    // The template is registered before the repeat is queued, because MakeBubble dereferences
    // bubble_ without a check.
    bubble_ = &engine().AddTemplate({"bubble", "Bubble", [](plat::GameObject& bubble) {
                                       auto& sprite = bubble.AddComponent<plat::SpriteRenderer>();
                                       sprite.picture = "art/world/bubble";
                                       sprite.order = 20;
                                       bubble.AddComponent<Drift>().velocity = {0.0f, 1.5f};
                                     }});
    InvokeRepeating("MakeBubble", 1.0, 1.0);
  }

 private:
  void MakeBubble() {
    auto& made = engine().Instantiate(*bubble_, {engine().random().Range(-5.0f, 5.0f), -4.0f, 0.0f});
    // At 1.5 units per second, 3 s of life carries a bubble from y -4 to about 0.5. This removal
    // is what keeps the number of bubbles bounded, since Drift does not wrap them.
    engine().Destroy(made, 3.0);
    plat::Log("bubble " + std::to_string(++count_));
  }

  const plat::Template* bubble_ = nullptr;
  int count_ = 0;
};

// Every few seconds a charge shakes the camera and splashes the water, as a boss's charge does;
// space switches the blur of a paused run on and off.
class ChargeAndBlur : public plat::Component {
 public:
  ChargeAndBlur() { DefineOperation("Charge", [this] { Charge(); }); }

  // Charges come at 1.5, 5.5, 9.5 s and so on.
  void OnCreate() override { InvokeRepeating("Charge", 1.5, 4.0); }

  void OnUpdate() override {
    if (!engine().input().KeyPressedThisFrame(plat::Key::Space)) return;
    // The tagged object and its blur are used without a null check, so the scene must hold both
    // whenever space is pressed.
    auto* blur = engine().FindWithTag("MainCamera")->GetComponent<plat::BoxBlurEffect>();
    // The effect itself holds the on/off state: iterations above zero means on. A press therefore
    // flips whatever is set at that moment, including a value written elsewhere.
    const bool on = blur->iterations > 0;
    blur->iterations = on ? 0 : 3;
    blur->downsample = on ? 0 : 1;
  }

 private:
  // Needs a CameraShake on the object tagged "MainCamera" and a WaterSurface on the one tagged
  // "WaterZ"; neither lookup is checked.
  void Charge() {
    engine().FindWithTag("MainCamera")->GetComponent<plat::CameraShake>()->Shake(1.0f, 2.0f);
    engine().FindWithTag("WaterZ")->GetComponent<plat::WaterSurface>()->Splash(0.0f, 0.75f);
  }
};

void AddCamera(plat::Engine& engine) {
  auto& camera = engine.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().position = {0.0f, 0.0f, -10.0f};
  camera.AddComponent<plat::Camera>().background = {0.36f, 0.7f, 0.95f, 1.0f};
  camera.AddComponent<plat::CameraShake>();
  camera.AddComponent<plat::BoxBlurEffect>();
}

void AddLayer(plat::Engine& engine, const std::string& picture, int order) {
  auto& layer = engine.CreateObject(picture);
  layer.transform().scale = {1.2f, 1.2f};
  auto& sprite = layer.AddComponent<plat::SpriteRenderer>();
  sprite.picture = picture;
  sprite.order = order;
}

void AddWater(plat::Engine& engine) {
  auto& water = engine.CreateObject("Water");
  water.SetTag("WaterZ");
  water.transform().position = {0.0f, 2.4f, 0.0f};
  auto& surface = water.AddComponent<plat::WaterSurface>();
  // This order lies between the far layer at -30 and the mid layer at -20.
  surface.order = -25;
  surface.depth = 8.0f;
  surface.color = {0.55f, 0.8f, 1.0f, 0.22f};
}

void AddFish(plat::Engine& engine) {
  auto& fish = engine.CreateObject("Fish");
  fish.transform().position = {-4.0f, -1.0f, 0.0f};
  fish.transform().scale = {1.5f, 1.5f};
  auto& body = fish.AddComponent<plat::SpriteRenderer>();
  body.picture = "art/fish/fishyboy_body";
  body.order = 10;
  fish.AddComponent<Bob>();
  auto& bubbles = fish.AddComponent<plat::ParticleEffect>();
  bubbles.picture = "art/world/bubble";
  bubbles.order = 9;
  bubbles.rate = 6.0f;
  bubbles.direction = 150.0f;
  bubbles.speed = 1.2f;
  bubbles.speedSpread = 0.4f;
  bubbles.gravity = {0.0f, 0.8f};
  bubbles.lifetime = 1.6f;
  bubbles.startSize = 0.18f;
  bubbles.endSize = 0.3f;
  bubbles.endColor = {1.0f, 1.0f, 1.0f, 0.0f};

  // The tail is a child of the fish, so it follows the bobbing and tilting without a component of
  // its own. Its order of 9 is one below the body's 10.
  auto& tail = engine.CreateObject("Tail", &fish);
  tail.transform().position = {-0.62f, 0.0f, 0.0f};
  auto& fin = tail.AddComponent<plat::SpriteRenderer>();
  fin.picture = "art/fish/fishyboy_tail";
  fin.order = 9;
}

void AddSwimmer(plat::Engine& engine, const std::string& picture, plat::Vec3 at, float speed) {
  auto& swimmer = engine.CreateObject(picture);
  swimmer.transform().position = at;
  auto& sprite = swimmer.AddComponent<plat::SpriteRenderer>();
  sprite.picture = picture;
  sprite.order = 5;
  auto& drift = swimmer.AddComponent<Drift>();
  // Speed is passed as a positive number and negated here, so swimmers head left, the only side on
  // which Drift wraps. A loop is 26 units long, which takes about 17 s at a speed of 1.5.
  drift.velocity = {-speed, 0.0f};
  drift.wrapAt = 13.0f;
}

}  // namespace

void BuildDemoScene(plat::Engine& engine) {
  AddCamera(engine);
  AddLayer(engine, "art/stage/portofsouthampton/far", -30);
  AddLayer(engine, "art/stage/portofsouthampton/mid", -20);
  AddLayer(engine, "art/stage/portofsouthampton/near", -10);
  AddWater(engine);
  AddFish(engine);
  AddSwimmer(engine, "art/swimmer/food_sardine", {3.0f, 0.5f, 0.0f}, 1.5f);
  AddSwimmer(engine, "art/swimmer/food_guppy", {7.0f, -2.5f, 0.0f}, 2.2f);
  AddSwimmer(engine, "art/swimmer/enemy_piranha", {10.0f, 1.0f, 0.0f}, 1.8f);
  engine.CreateObject("bubbles").AddComponent<BubbleMaker>();
  engine.CreateObject("charges").AddComponent<ChargeAndBlur>();
}

}  // namespace scenes
