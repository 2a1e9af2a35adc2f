#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/ui/Image.h"
#include "present/render/RecordingCanvas.h"
#include "scenes/PersistentManagers.h"
#include "scenes/Scenes.h"
#include "support/SceneHarness.h"

namespace {

// A scene opens from black. In a window its first frames go by while its pictures decode, the
// screen holding black; the fade from black starts once the scene is on the screen, so a slow
// decode does not eat into it.
class OpeningFade : public testing::Test {
 protected:
  void Open(const char* scene, bool window, int framesDecoding) {
    scenes::RegisterScenes(engine());
    scenes::PrepareSceneStart(engine(), scene);
    if (window) {
      auto canvas = std::make_unique<render_test::RecordingCanvas>();
      canvas->framesDecoding = 1;  // the first frame on a canvas waits for its pictures
      canvas_ = canvas.get();
      engine().System<plat::Renderer>().SetCanvas(std::move(canvas));
    }
    engine().LoadScene(scene);
    harness_.Frames(1);
    if (canvas_) canvas_->framesDecoding = framesDecoding;
    engine().LoadScene(scene);  // a scene change: drawn once its pictures are decoded
  }
  float Darkness() {
    const plat::GameObject* fade = engine().FindByName("fadeFromBlack", true);
    return fade && fade->ActiveSelf() ? fade->GetComponent<plat::Image>()->color.a : 0.0f;
  }
  plat::Engine& engine() { return harness_.engine(); }

  testing_support::SceneHarness harness_;
  render_test::RecordingCanvas* canvas_ = nullptr;
};

TEST_F(OpeningFade, InAWindowTheFadeWaitsForTheSceneToBeShown) {
  Open("3Hall", true, 20);  // a third of a second of decoding
  harness_.Frames(21);
  EXPECT_FLOAT_EQ(Darkness(), 1.0f) << "still black when first shown";
  harness_.Frames(2);
  EXPECT_LT(Darkness(), 1.0f) << "then it fades";
  EXPECT_GT(Darkness(), 0.8f) << "from its start";
  harness_.Frames(30);
  EXPECT_EQ(Darkness(), 0.0f) << "and is gone after its 0.45 s";
}

TEST_F(OpeningFade, WithoutAScreenItRunsFromTheSceneStart) {
  Open("3Hall", false, 0);
  harness_.Frames(3);
  EXPECT_LT(Darkness(), 1.0f);
  harness_.Frames(27);
  EXPECT_EQ(Darkness(), 0.0f);
}

}  // namespace
