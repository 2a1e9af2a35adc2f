/*
 * Decides for each frame whether it is drawn, put off or skipped, and takes the world and overlays
 * through the canvas. One routine, DrawFrame, serves three passes: collecting the pictures a scene
 * needs, rehearsing, and drawing on the screen. A scene or canvas change only sets flags, which
 * the next Draw that gets past its early returns acts on. Drawables, cameras and overlays are held
 * as plain pointers that this class does not own.
 */
#include "platform/present/render/Renderer.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/present/render/BoxBlurEffect.h"
#include "platform/present/render/Camera.h"
#include "platform/present/render/NullCanvas.h"
#include "platform/present/render/Overlay.h"
#include "platform/present/render/PictureCollector.h"
#include "platform/present/render/WorldDrawable.h"

namespace plat {
namespace {

// Bounds the wait: after eight passes the first frame is drawn even if the canvas still reports
// work to do.
constexpr int kMostRehearsals = 8;  // the first frame on a canvas makes its copies in one go

// The sequence number settles full ties, which std::sort would otherwise leave in no fixed order,
// so overlapping sprites could swap between frames.
bool DrawsBefore(const WorldDrawable* a, const WorldDrawable* b) {
  if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
  if (a->order != b->order) return a->order < b->order;
  const float za = a->Depth();
  const float zb = b->Depth();
  if (za != zb) return za > zb;
  return a->Sequence() < b->Sequence();
}

}  // namespace

Renderer::Renderer() : canvas_(std::make_unique<NullCanvas>()) {}

Renderer::~Renderer() = default;

// Null falls back to a NullCanvas, so canvas_ can be dereferenced without a check.
void Renderer::SetCanvas(std::unique_ptr<Canvas> canvas) {
  canvas_ = canvas ? std::move(canvas) : std::make_unique<NullCanvas>();
  drawing_ = dynamic_cast<NullCanvas*>(canvas_.get()) == nullptr;
  sceneBegun_ = true;  // a new canvas has no picture loaded yet
  canvasBegun_ = true;
  shown_ = false;
  blurredWorld_.reset();
}

// Removing first means adding an overlay again moves it instead of drawing it twice. upper_bound
// goes past equal orders: adding 2 to 1, 2, 3 gives 1, 2, 2, 3 with the new one third.
void Renderer::AddOverlay(Overlay& overlay, int order) {
  RemoveOverlay(overlay);
  const auto after = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                                      [](int value, const OverlayEntry& entry) { return value < entry.order; });
  overlays_.insert(after, {&overlay, order});
}

void Renderer::RemoveOverlay(Overlay& overlay) {
  std::erase_if(overlays_, [&overlay](const OverlayEntry& entry) { return entry.overlay == &overlay; });
}

void Renderer::AddDrawable(WorldDrawable& drawable) {
  drawable.sequence_ = nextSequence_++;
  drawables_.push_back(&drawable);
  // A changed revision no longer matches blurredWorld_, so a held blur is not shown without the
  // new drawable.
  ++worldRevision_;
}

void Renderer::AddCamera(Camera& camera) { cameras_.push_back(&camera); }

Camera* Renderer::ActiveCamera() const {
  Camera* best = nullptr;
  for (Camera* camera : cameras_) {
    // With >=, a later camera wins a tie: depths 1, 3, 3 pick the third.
    if (camera->IsOn() && (!best || camera->depth >= best->depth)) best = camera;
  }
  return best;
}

// Sorted anew on each call, since layer, order and depth may change between frames. The span views
// sorted_, which the next call refills.
std::span<WorldDrawable* const> Renderer::SortedDrawables() {
  sorted_.assign(drawables_.begin(), drawables_.end());
  std::sort(sorted_.begin(), sorted_.end(), DrawsBefore);
  return sorted_;
}

void Renderer::ObjectRemoved(GameObject& object) {
  const auto drawables =
      std::erase_if(drawables_, [&object](const WorldDrawable* drawable) { return &drawable->gameObject() == &object; });
  const auto cameras =
      std::erase_if(cameras_, [&object](const Camera* camera) { return &camera->gameObject() == &object; });
  // Objects with neither a drawable nor a camera leave the revision alone, so a held blur survives
  // their removal.
  if (drawables + cameras > 0) ++worldRevision_;
}

void Renderer::SceneChanged(Engine& /*engine*/) {
  sceneBegun_ = true;
  shown_ = false;
  blurredWorld_.reset();
}

void Renderer::Draw(Engine& /*engine*/) {
  if (!drawing_) {
    capture_.DropPending();
    return;
  }
  // Returning before sceneBegun_ is read keeps a scene's start, and any pending capture, for the
  // next frame that is drawn.
  if (undrawn) return;
  if (sceneBegun_) {
    sceneBegun_ = false;
    canvas_->BeginScene(PicturesInView());
    rehearsed_ = !canvas_->Rehearses();
  }
  const Camera* camera = ActiveCamera();
  if (capture_.Pending()) {
    canvas_->FinishLoading();
  } else if (canvasBegun_) {
    // Nothing is on the screen yet: the first frame waits for its pictures and what they take.
    canvas_->FinishLoading();
    // The condition does the work: each check runs one rehearsal, and the loop ends at the first
    // that succeeds.
    for (int i = 0; i < kMostRehearsals && !Rehearsed(camera); ++i) {
    }
  } else if (canvas_->Loading() || !Rehearsed(camera)) {
    return;  // the screen keeps its last frame
  }
  canvasBegun_ = false;
  // Also set when a capture or the pass limit cut rehearsing short, so the scene's later frames do
  // not go back to it.
  rehearsed_ = true;
  Canvas& canvas = *canvas_;
  canvas.BeginFrame(camera ? camera->background : Color{0.0f, 0.0f, 0.0f, 1.0f});
  DrawFrame(canvas, camera, true);
  capture_.WritePending(canvas);
  canvas.EndFrame();
  shown_ = true;
}

bool Renderer::Rehearsed(const Camera* camera) {
  if (rehearsed_) return true;
  canvas_->BeginRehearsal();
  DrawFrame(*canvas_, camera, false);
  rehearsed_ = canvas_->EndRehearsal();
  return rehearsed_;
}

std::vector<PictureNeed> Renderer::PicturesInView() {
  PictureCollector collector(canvas_->OutputSize());
  DrawFrame(collector, ActiveCamera(), false);
  return collector.Needs();
}

void Renderer::DrawFrame(Canvas& canvas, const Camera* camera, bool onScreen) {
  const Vec2 output = canvas.OutputSize();
  if (camera && output.x >= 1.0f && output.y >= 1.0f) {  // nothing of the world in a minimised window
    const auto* blur = camera->gameObject().GetComponent<BoxBlurEffect>();
    const bool blurs = blur && blur->Blurs();
    const BlurredWorld seen{camera, worldRevision_};
    // RedrawBlur comes last because it draws; if it refuses, the world is drawn and blurred again
    // below.
    const bool held = onScreen && blurs && blur->stillWorld && blurredWorld_ == seen &&
                      canvas.RedrawBlur(blur->iterations, blur->downsample);
    if (!held) {
      const CameraView view = camera->View(output);
      for (WorldDrawable* drawable : SortedDrawables()) {
        if (drawable->DrawsNow()) drawable->DrawWorld(canvas, view);
      }
      if (blurs) canvas.BoxBlur(blur->iterations, blur->downsample);
    }
    if (onScreen) blurredWorld_ = blurs ? std::optional<BlurredWorld>(seen) : std::nullopt;
  }
  // Drawn after the blur, so overlays stay sharp, and even when there is no camera.
  for (const auto& entry : overlays_) entry.overlay->DrawOverlay(canvas);
}

}  // namespace plat
