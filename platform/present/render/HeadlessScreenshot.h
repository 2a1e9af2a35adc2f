#pragma once

#include <filesystem>
#include <memory>

namespace plat {

class Engine;
class OffscreenTarget;

// The picture of one frame of a headless run, drawn with SDL's software renderer and written as
// a PNG without any display: the frames before it run on the null canvas at full speed.
//
//   HeadlessScreenshot shot(engine, "frame.png");
//   ... steps ...
//   shot.Arm();           // right before the last frame
//   engine.Step(dt);
//   bool written = shot.Finish();
class HeadlessScreenshot {
 public:
  HeadlessScreenshot(Engine& engine, std::filesystem::path file);
  ~HeadlessScreenshot();
  HeadlessScreenshot(const HeadlessScreenshot&) = delete;
  HeadlessScreenshot& operator=(const HeadlessScreenshot&) = delete;

  // Gives the Renderer a software canvas of the screen's size and asks for the capture of the
  // next frame drawn. False when no software renderer could be made.
  bool Arm();
  // Puts the null canvas back; true when the picture was written.
  bool Finish();

 private:
  Engine& engine_;
  std::filesystem::path file_;
  std::unique_ptr<OffscreenTarget> target_;
  std::size_t writtenBefore_ = 0;
};

}  // namespace plat
