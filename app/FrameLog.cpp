/*
 * Writes one text line per frame through an owned C file handle; with no name given or a failed
 * open the handle stays null and Frame returns at once.
 */
#include "app/FrameLog.h"

namespace app {

FrameLog::FrameLog(const std::string& file) {
  if (file.empty()) return;
  file_.reset(std::fopen(file.c_str(), "w"));
  if (!file_) std::fprintf(stderr, "driftscale: cannot write the frame log %s\n", file.c_str());
}

void FrameLog::Frame(double lengthSeconds, double workSeconds, std::string_view scene, double endedUnixSeconds) {
  if (!file_) return;
  std::fprintf(file_.get(), "%.3f %.3f %.*s %.3f\n", lengthSeconds * 1000.0, workSeconds * 1000.0,
               static_cast<int>(scene.size()), scene.data(), endedUnixSeconds * 1000.0);
}

}  // namespace app
