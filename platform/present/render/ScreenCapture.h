#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace plat {

class Canvas;

// Pictures of the screen as the player sees it: a request is written into its PNG file once the
// frame has been drawn completely (world, blur and controls), just before it is shown. A request
// made during a frame's steps is written at that frame's drawing step. On the null canvas nothing
// is drawn, so nothing is written; the requests are still counted (tests read them).
//
//   engine.System<plat::Renderer>().capture().Request(storageFolder / "screenshot.png");
class ScreenCapture {
 public:
  void Request(std::filesystem::path file);

  std::size_t Requested() const { return requested_; }
  bool Pending() const { return !pending_.empty(); }
  std::size_t Written() const { return written_; }
  const std::filesystem::path& LastRequest() const { return last_; }

  // Called by the Renderer with the finished frame.
  void WritePending(Canvas& canvas);
  void DropPending() { pending_.clear(); }

 private:
  std::vector<std::filesystem::path> pending_;
  std::filesystem::path last_;
  std::size_t requested_ = 0;
  std::size_t written_ = 0;
};

}  // namespace plat
