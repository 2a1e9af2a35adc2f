/*
 * Swaps a software canvas drawing into memory into the renderer for a captured frame; a non-null
 * target_ marks the swap as in place until Finish undoes it.
 */
#include "platform/present/render/HeadlessScreenshot.h"

#include "platform/engine/Engine.h"
#include "platform/present/render/OffscreenTarget.h"
#include "platform/present/render/Renderer.h"
#include "platform/present/render/SdlCanvas.h"

namespace plat {

HeadlessScreenshot::HeadlessScreenshot(Engine& engine, std::filesystem::path file)
    : engine_(engine), file_(std::move(file)) {}

// If still armed, this reaches into the engine, so the engine must outlive this object.
HeadlessScreenshot::~HeadlessScreenshot() { Finish(); }

bool HeadlessScreenshot::Arm() {
  Finish();
  target_ = std::make_unique<OffscreenTarget>(engine_.input().ScreenWidth(), engine_.input().ScreenHeight());
  if (!target_->Ready()) {
    // Left null, so that a later Finish returns early and leaves the renderer's canvas alone.
    target_.reset();
    return false;
  }
  auto& renderer = engine_.System<Renderer>();
  renderer.SetCanvas(std::make_unique<SdlCanvas>(*target_));
  // If this reads 3, Finish returns true only when it then finds 4 or more.
  writtenBefore_ = renderer.capture().Written();
  renderer.capture().Request(file_);
  return true;
}

bool HeadlessScreenshot::Finish() {
  if (!target_) return false;
  auto& renderer = engine_.System<Renderer>();
  const bool written = renderer.capture().Written() > writtenBefore_;
  renderer.SetCanvas(nullptr);  // the canvas goes before the software renderer it draws with
  target_.reset();
  return written;
}

}  // namespace plat
