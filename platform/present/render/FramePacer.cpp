#include "platform/present/render/FramePacer.h"

namespace plat {

double FramePacer::WaitAfterFrame(double now) {
  if (!started_) {
    started_ = true;
    nextStart_ = now;
  }
  nextStart_ += refresh_;
  if (now >= nextStart_) {  // late: the next frame starts now
    nextStart_ = now;
    return 0.0;
  }
  return nextStart_ - now;
}

}  // namespace plat
