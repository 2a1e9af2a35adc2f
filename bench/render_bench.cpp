// One frame drawn with SDL's software renderer at 1280x720, as a headless screenshot or a
// machine without a graphics driver draws it: three full-screen stage layers, the water surface,
// 200 sprites and a dozen text labels, one of which changes every frame (a counting display). Also the same frame
// with the pause blur (over a paused world, and over a moving one), and the first
// frame of a fresh canvas, which loads every texture.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/present/render/BoxBlurEffect.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/Overlay.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SdlCanvas.h"
#include "platform/present/render/SpriteRenderer.h"
#include "platform/present/render/WaterSurface.h"

namespace {

// The baked assets: $DRIFTSCALE_ASSETS, or the build folder's, one up from the benchmark.
std::filesystem::path Assets() {
  if (const char* given = std::getenv("DRIFTSCALE_ASSETS")) return given;
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

class Labels : public plat::Overlay {
 public:
  void DrawOverlay(plat::Canvas& canvas) override {
    plat::TextDraw text;
    text.size = 28.0f;
    for (int i = 0; i < 11; ++i) {
      text.text = kFixed[i % 4];
      text.position = {40.0f, 40.0f + 50.0f * static_cast<float>(i)};
      canvas.DrawText(text);
    }
    counter_ = std::to_string(++count_);
    text.text = counter_;
    text.position = {1100.0f, 40.0f};
    text.bold = true;
    canvas.DrawText(text);
  }

 private:
  static constexpr const char* kFixed[] = {"Coins", "Distance 1234 m", "Eat 50 fishes", "Paused"};
  std::string counter_;
  int count_ = 0;
};

class SoftwareScene {
 public:
  SoftwareScene() {
    engine_.SetSceneTrace({});
    auto& renderer = engine_.System<plat::Renderer>();
    renderer.SetCanvas(std::make_unique<plat::SdlCanvas>(target_, Assets()));
    renderer.AddOverlay(labels_, 0);
    camera_ = &engine_.CreateObject("camera");
    camera_->AddComponent<plat::Camera>();
    blur_ = &camera_->AddComponent<plat::BoxBlurEffect>();
    for (const char* layer : {"far", "mid", "near"}) {
      AddSprite(std::string("art/stage/portofsouthampton/") + layer, {0.0f, 0.0f}, 1.2f);
    }
    auto& water = engine_.CreateObject("water");
    water.transform().position = {0.0f, 2.4f, 0.0f};
    water.AddComponent<plat::WaterSurface>().depth = 1.2f;
    static constexpr const char* kPictures[] = {"art/swimmer/food_sardine", "art/swimmer/enemy_piranha",
                                                "art/pickup/coin", "art/world/bubble", "art/fish/fishyboy_body"};
    for (int i = 0; i < 200; ++i) {
      const plat::Vec2 at{static_cast<float>(i % 20) * 0.85f - 8.0f, static_cast<float>(i / 20) * 0.9f - 4.2f};
      AddSprite(kPictures[i % 5], at, 1.0f);
    }
  }
  ~SoftwareScene() { engine_.System<plat::Renderer>().SetCanvas(nullptr); }

  void Blur(bool on) {
    blur_->iterations = on ? 3 : 0;
    blur_->downsample = on ? 1 : 0;
  }
  void Pause() { engine_.SetTimeScale(0.0f); }  // as the pause panel does: the world stands still
  void Frame() { engine_.Step(1.0 / 60.0); }
  void Pan() { camera_->transform().position.x += 0.01f; }

 private:
  void AddSprite(const std::string& picture, plat::Vec2 at, float scale) {
    auto& object = engine_.CreateObject(picture);
    object.transform().position = {at.x, at.y, 0.0f};
    object.transform().scale = {scale, scale};
    object.AddComponent<plat::SpriteRenderer>().picture = picture;
  }

  plat::OffscreenTarget target_{1280, 720};  // before the engine: its canvas draws into it
  plat::Engine engine_;
  Labels labels_;
  plat::GameObject* camera_ = nullptr;
  plat::BoxBlurEffect* blur_ = nullptr;
};

void BM_SoftwareFrame(benchmark::State& state) {
  SoftwareScene scene;
  scene.Frame();  // textures in
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameBlurred(benchmark::State& state) {
  SoftwareScene scene;
  scene.Pause();
  scene.Blur(true);
  scene.Frame();
  for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_SoftwareFrameBlurred)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameBlurredMoving(benchmark::State& state) {
  SoftwareScene scene;
  scene.Blur(true);
  scene.Frame();
  for (auto _ : state) {
    scene.Pan();
    scene.Frame();
  }
}
BENCHMARK(BM_SoftwareFrameBlurredMoving)->Unit(benchmark::kMillisecond);

void BM_FirstSoftwareFrame(benchmark::State& state) {
  for (auto _ : state) {
    SoftwareScene scene;
    scene.Frame();
  }
}
BENCHMARK(BM_FirstSoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
