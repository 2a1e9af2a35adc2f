/*
 * Drives the renderer against a canvas that writes its calls down as text, so a whole frame can be
 * compared as a list of strings. A test hands that canvas to the renderer, builds cameras, sprites
 * and overlays in the harness's engine, steps frames and reads the calls back. The lists pin order
 * as well as content: preload, begin, world, blur, overlays, capture, end. Several tests clear the
 * list between frames, so that only the later frames are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/present/render/BoxBlurEffect.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/Overlay.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SpriteRenderer.h"
#include "present/render/RecordingCanvas.h"
#include "support/SceneHarness.h"

namespace {

using render_test::RecordingCanvas;

// Counts its calls besides drawing, so a test can tell an overlay that was never asked to draw
// from one whose drawing went nowhere.
class TextOverlay : public plat::Overlay {
 public:
  explicit TextOverlay(std::string text) : text_(std::move(text)) {}
  void DrawOverlay(plat::Canvas& canvas) override {
    ++drawn;
    plat::TextDraw draw;
    draw.text = text_;
    canvas.DrawText(draw);
  }
  int drawn = 0;

 private:
  std::string text_;
};

class RendererTest : public ::testing::Test {
 protected:
  plat::Engine& engine() { return harness_.engine(); }
  plat::Renderer& renderer() { return engine().System<plat::Renderer>(); }

  // The reference is taken before the pointer moves into the renderer, which owns the canvas from
  // then on. It stays good only while that canvas is the renderer's current one.
  RecordingCanvas& Record() {
    auto canvas = std::make_unique<RecordingCanvas>();
    RecordingCanvas& recording = *canvas;
    renderer().SetCanvas(std::move(canvas));
    return recording;
  }

  plat::GameObject& AddCamera(const std::string& name = "camera") {
    auto& object = engine().CreateObject(name);
    object.AddComponent<plat::Camera>();
    return object;
  }

  // Names the object after its picture and returns the component; tests reach the object itself
  // through gameObject().
  plat::SpriteRenderer& AddSprite(const std::string& picture, plat::Vec3 position = {}) {
    auto& object = engine().CreateObject(picture);
    object.transform().position = position;
    auto& sprite = object.AddComponent<plat::SpriteRenderer>();
    sprite.picture = picture;
    return sprite;
  }

  // Keeps the plain image calls and drops the rest: rfind at position 0 is a starts-with test, and
  // 6 is the length of "image ", so "image fish" gives "fish".
  std::vector<std::string> DrawnPictures(const RecordingCanvas& canvas) const {
    std::vector<std::string> pictures;
    for (const auto& call : canvas.calls) {
      if (call.rfind("image ", 0) == 0) pictures.push_back(call.substr(6));
    }
    return pictures;
  }

  testing_support::SceneHarness harness_;
};

struct Placed {
  std::string picture;
  int layer;
  int order;
  float z;
};

// The title becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct SortCase {
  std::string title;
  std::vector<Placed> made;  // in creation order
  std::vector<std::string> drawn;
};

class DrawOrderTest : public RendererTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(DrawOrderTest, DrawsBackToFront) {
  auto& canvas = Record();
  AddCamera();
  // Every sprite sits at the same x and y, so only layer, order, z and the order of creation can
  // tell them apart.
  for (const auto& placed : GetParam().made) {
    auto& sprite = AddSprite(placed.picture, {0.0f, 0.0f, placed.z});
    sprite.sortingLayer = placed.layer;
    sprite.order = placed.order;
  }
  harness_.Frames(1);
  EXPECT_EQ(DrawnPictures(canvas), GetParam().drawn);
}

// Each row sets one sorting key against the next weaker one. In LayerBeforeDrawOrder, "a" has
// order -5 but layer 1, so it still comes after "b" with order 10 in layer 0. In FartherZFirst, z
// 5, 0, -1 is the drawing order: a larger z is farther away.
INSTANTIATE_TEST_SUITE_P(
    Sorting, DrawOrderTest,
    ::testing::Values(
        SortCase{"ByDrawOrder", {{"a", 0, 2, 0.0f}, {"b", 0, 1, 0.0f}, {"c", 0, 3, 0.0f}}, {"b", "a", "c"}},
        SortCase{"LayerBeforeDrawOrder", {{"a", 1, -5, 0.0f}, {"b", 0, 10, 0.0f}}, {"b", "a"}},
        SortCase{"DrawOrderBeforeZ", {{"a", 0, 1, 10.0f}, {"b", 0, 0, -10.0f}}, {"b", "a"}},
        SortCase{"FartherZFirst", {{"a", 0, 0, -1.0f}, {"b", 0, 0, 5.0f}, {"c", 0, 0, 0.0f}}, {"b", "c", "a"}},
        SortCase{"CreationOrderLast", {{"a", 0, 0, 0.0f}, {"b", 0, 0, 0.0f}, {"c", 0, 0, 0.0f}}, {"a", "b", "c"}}),
    [](const auto& shown) { return shown.param.title; });

// Every sprite but the first has exactly one reason to stay undrawn, so an extra name in the
// result points at the rule that broke.
TEST_F(RendererTest, DrawsOnlySpritesThatAreShown) {
  auto& canvas = Record();
  AddCamera();
  AddSprite("shown");
  AddSprite("hidden").visible = false;
  AddSprite("disabled").SetEnabled(false);
  AddSprite("clear").color.a = 0.0f;
  AddSprite("inactive").gameObject().SetActive(false);
  auto& parent = engine().CreateObject("parent");
  // The child stays active itself; it must vanish because its parent is inactive.
  AddSprite("child").gameObject().SetParent(&parent);
  parent.SetActive(false);
  engine().Destroy(AddSprite("removed").gameObject());
  harness_.Frames(1);
  EXPECT_EQ(DrawnPictures(canvas), std::vector<std::string>{"shown"});
}

TEST_F(RendererTest, AFrameIsWorldThenBlurThenOverlaysInOrderThenCaptureThenShown) {
  auto& canvas = Record();
  auto& blur = AddCamera().AddComponent<plat::BoxBlurEffect>();
  blur.iterations = 3;
  blur.downsample = 1;
  AddSprite("fish");
  TextOverlay late("late");
  TextOverlay early("early");
  TextOverlay gone("gone");
  // Added out of order on purpose: the number decides, so "early" at 1 is drawn before "late" at
  // 5. "gone" at 3 would show up between them if removal failed.
  renderer().AddOverlay(late, 5);
  renderer().AddOverlay(early, 1);
  renderer().AddOverlay(gone, 3);
  renderer().RemoveOverlay(gone);
  renderer().capture().Request("shot.png");
  harness_.Frames(1);
  // The capture comes after the overlays, so they are in the picture, and before "end".
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"preload fish", "begin", "image fish", "blur 3 1", "text early",
                                                    "text late", "png shot.png", "end"}));
  EXPECT_EQ(renderer().capture().Written(), 1u);

  canvas.calls.clear();
  // With both settings at 0 no blur call is made. The second frame also has no preload, since the
  // pictures were announced already, and no png, since a request is served once.
  blur.iterations = 0;
  blur.downsample = 0;
  harness_.Frames(1);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"begin", "image fish", "text early", "text late", "end"}));
}

// Its picture is named nowhere but inside the draw call, yet the next test expects "button" in the
// preload line along with the sprites' pictures.
class PictureOverlay : public plat::Overlay {
 public:
  void DrawOverlay(plat::Canvas& canvas) override {
    plat::ImageDraw image;
    image.picture = "button";
    image.dest = {0.0f, 0.0f, 10.0f, 10.0f};
    canvas.DrawImage(image);
  }
};

TEST_F(RendererTest, TheFirstFrameOfASceneLoadsItsPicturesAllAtOnceFirst) {
  auto& canvas = Record();
  engine().RegisterScene("sea", [this](plat::Engine&) {
    AddCamera();
    AddSprite("fish");
    AddSprite("hidden").visible = false;
    AddSprite("coin");
  });
  PictureOverlay controls;
  renderer().AddOverlay(controls, 0);
  engine().LoadScene("sea");
  harness_.Frames(2);
  // One preload line covers both frames, and "hidden" is not in it: a sprite that isn't shown
  // costs no loading.
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"preload fish coin button", "begin", "image fish", "image coin",
                                                    "image button", "end", "begin", "image fish", "image coin",
                                                    "image button", "end"}));
  canvas.calls.clear();
  // Opening the same scene again counts as new, so its pictures are announced once more, the
  // overlay's included.
  engine().LoadScene("sea");
  harness_.Frames(1);
  EXPECT_EQ(canvas.calls.front(), "preload fish coin button");
}

// A scene that opens while its pictures still decode: the frames go on, nothing is drawn (the
// screen keeps its last frame) until they are ready; a screen capture waits for them instead.
TEST_F(RendererTest, ANewSceneIsDrawnOnceItsPicturesAreDecodedWithoutAFrameWaitingForThem) {
  auto& canvas = Record();
  engine().RegisterScene("sea", [this](plat::Engine&) {
    AddCamera();
    AddSprite("fish");
  });
  engine().LoadScene("sea");
  // Gets the canvas's very first frame out of the way, because that one waits for its pictures and
  // would hide the behaviour tested below.
  harness_.Frames(1);
  canvas.calls.clear();

  engine().LoadScene("sea");
  // Each frame asks Loading() once: two frames take the count from 2 to 0 and draw nothing, and
  // the third gets false and draws.
  canvas.framesDecoding = 2;
  harness_.Frames(2);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"preload fish"}));
  harness_.Frames(1);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"preload fish", "begin", "image fish", "end"}));

  canvas.calls.clear();
  engine().LoadScene("sea");
  // Without the capture, 5 would hold back five frames; the request makes the first one finish
  // loading and draw at once.
  canvas.framesDecoding = 5;
  renderer().capture().Request("shot.png");
  harness_.Frames(1);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"preload fish", "wait for pictures", "begin", "image fish",
                                                    "png shot.png", "end"}));
}

// Unlike a new scene on a canvas already in use, a new canvas has no last frame to keep on screen,
// so this one waits even without a capture.
TEST_F(RendererTest, TheFirstFrameOnANewCanvasWaitsForItsPictures) {
  AddCamera();
  AddSprite("fish");
  auto& canvas = Record();
  canvas.framesDecoding = 3;
  harness_.Frames(1);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"preload fish", "wait for pictures", "begin", "image fish", "end"}));
}

// The sprite is neither drawn nor preloaded when no enabled camera looks at it, and the background
// falls back to opaque black.
TEST_F(RendererTest, WithoutACameraOnlyTheOverlaysAreDrawnOnBlack) {
  auto& canvas = Record();
  AddCamera().GetComponent<plat::Camera>()->SetEnabled(false);
  AddSprite("fish");
  TextOverlay label("label");
  renderer().AddOverlay(label, 0);
  harness_.Frames(1);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"begin", "text label", "end"}));
  EXPECT_EQ(canvas.backgrounds.front(), (plat::Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

// A recording played faster than the screen shows it: the frames in between go on undrawn.
TEST_F(RendererTest, HeldFramesGoOnUndrawnAndTheNextOneIsDrawnWhole) {
  AddCamera();
  AddSprite("fish");
  auto& canvas = Record();
  harness_.Frames(1);
  canvas.calls.clear();
  renderer().undrawn = true;
  harness_.Frames(3);
  // Not even "begin" and "end" are called while frames are held.
  EXPECT_TRUE(canvas.calls.empty());
  renderer().undrawn = false;
  harness_.Frames(1);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"begin", "image fish", "end"}));
}

// No canvas is set at first, so the renderer runs on its null canvas: overlays aren't asked to
// draw, and a capture request is counted but dropped.
TEST_F(RendererTest, TheNullCanvasDrawsNothingAndCapturesNothing) {
  AddCamera();
  AddSprite("fish");
  TextOverlay label("label");
  renderer().AddOverlay(label, 0);
  renderer().capture().Request("shot.png");
  EXPECT_FALSE(renderer().Drawing());
  harness_.Frames(3);
  EXPECT_EQ(label.drawn, 0);
  EXPECT_EQ(renderer().capture().Requested(), 1u);
  EXPECT_EQ(renderer().capture().Written(), 0u);

  Record();
  EXPECT_TRUE(renderer().Drawing());
  harness_.Frames(1);
  EXPECT_GT(label.drawn, 0);
  EXPECT_EQ(renderer().capture().Written(), 0u) << "a request dropped on the null canvas stays dropped";
}

}  // namespace
