/*
 * Queues requested files and saves them from the finished frame.
 */
#include "platform/present/render/ScreenCapture.h"

#include "platform/engine/Log.h"
#include "platform/present/Canvas.h"

namespace plat {

void ScreenCapture::Request(std::filesystem::path file) {
  // Copied before the move below empties `file`.
  last_ = file;
  ++requested_;
  pending_.push_back(std::move(file));
}

void ScreenCapture::WritePending(Canvas& canvas) {
  for (const auto& file : pending_) {
    if (canvas.SavePng(file)) {
      ++written_;
    } else {
      Log("screen capture failed: " + file.string());
    }
  }
  // Failed files go too, so none is retried.
  pending_.clear();
}

}  // namespace plat
