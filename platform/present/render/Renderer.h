#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/present/Canvas.h"
#include "platform/present/render/ScreenCapture.h"

namespace plat {

class Camera;
class Overlay;
class WorldDrawable;

// Draws each frame (step 11 of the frame order): clears with the active camera's background, draws
// the world's sprites, water and particles through that camera, blurs them when the camera's
// BoxBlurEffect asks for it, draws the overlays (the controls) in their order, writes any screen
// capture that was asked for, and shows the frame. Behind a blur that says the world is still
// (BoxBlurEffect::stillWorld), the world is drawn and blurred once and the canvas shows that
// picture again, until a world object comes or goes or the camera changes.
//
// The first frame of a scene is first walked through without drawing, to learn every picture it
// shows; the canvas then decodes them all at once, on other threads. Until they are ready the
// frames go on but nothing is drawn: the screen keeps its last frame (scenes change under a black
// fade, and open under one), so that no frame waits for the pictures. Then, on a canvas that
// rehearses, the frames are walked through without drawing until what they take (resized copies
// of the pictures, the texts) is made, a share each frame. The first frame on a new canvas, which
// has nothing on the screen yet, waits for all of that instead; a frame with a screen capture to
// write waits for the pictures and draws them as they are.
//
// It starts with a NullCanvas, on which it draws nothing at all (headless runs and tests); the
// window runner gives it an SDL one. Components reach it as `engine.System<plat::Renderer>()`.
class Renderer : public EngineSystem {
 public:
  Renderer();
  ~Renderer() override;

  void SetCanvas(std::unique_ptr<Canvas> canvas);
  Canvas& canvas() { return *canvas_; }
  // True when the canvas shows something (not the null one).
  bool Drawing() const { return drawing_; }
  // While set, frames go on undrawn and the screen keeps its last frame: a runner that plays a
  // recording faster than the screen shows it draws only the last frame of each shown one.
  bool undrawn = false;
  // True once a frame of the present scene has been drawn on this canvas: its pictures were
  // decoded and it is on the screen (see Animator::startsWhenShown).
  bool SceneShown() const { return shown_; }

  // Overlays are drawn in rising `order`; equal orders in the order they were added.
  void AddOverlay(Overlay& overlay, int order);
  void RemoveOverlay(Overlay& overlay);

  // The camera that draws: of the enabled cameras on active objects, the one with the highest
  // depth (the one registered last among equals). Null when no camera is on.
  Camera* ActiveCamera() const;

  // The world's drawables in the order they are drawn (back to front): by sorting layer, then
  // draw order, then farther z first, then the order in which they were made. Includes hidden ones.
  std::span<WorldDrawable* const> SortedDrawables();

  ScreenCapture& capture() { return capture_; }

  // What the next frame will ask of each picture it draws (world and overlays), found by walking
  // through the frame without drawing.
  std::vector<PictureNeed> PicturesInView();

  // Used by the components themselves when they are made.
  void AddDrawable(WorldDrawable& drawable);
  void AddCamera(Camera& camera);

  void Draw(Engine& engine) override;
  void ObjectRemoved(GameObject& object) override;
  void SceneChanged(Engine& engine) override;

 private:
  struct OverlayEntry {
    Overlay* overlay;
    int order;
  };
  // What the blurred picture on the canvas shows.
  struct BlurredWorld {
    const Camera* camera;
    std::uint64_t worldRevision;
    bool operator==(const BlurredWorld&) const = default;
  };

  // onScreen: drawn on the screen, not rehearsed or walked through to learn the pictures.
  void DrawFrame(Canvas& canvas, const Camera* camera, bool onScreen);
  bool Rehearsed(const Camera* camera);

  std::unique_ptr<Canvas> canvas_;
  bool drawing_ = false;
  bool sceneBegun_ = true;
  bool canvasBegun_ = true;  // nothing drawn on this canvas yet
  bool rehearsed_ = true;    // the scene's first frame has what it takes to be drawn
  bool shown_ = false;
  ScreenCapture capture_;
  std::vector<OverlayEntry> overlays_;
  std::vector<WorldDrawable*> drawables_;
  std::vector<WorldDrawable*> sorted_;
  std::vector<Camera*> cameras_;  // in the order they were made
  std::uint64_t nextSequence_ = 0;
  std::uint64_t worldRevision_ = 0;  // rises as world drawables and cameras come and go
  std::optional<BlurredWorld> blurredWorld_;  // what the last frame drawn on the screen blurred
};

}  // namespace plat
