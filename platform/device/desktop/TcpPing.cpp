/*
 * Times a TCP connection attempt without blocking. The constructor starts it, and each question
 * first calls Settle, which moves the state on from InFlight at most once, through Finish.
 */
#include "platform/device/desktop/TcpPing.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

TcpPing::TcpPing(const sockaddr* address, socklen_t length) : sent_(std::chrono::steady_clock::now()) {
  socket_ = socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket_ < 0) {
    Finish(State::Failed);
  } else if (connect(socket_, address, length) == 0) {
    Finish(State::Answered);
  } else if (errno != EINPROGRESS) {
    Finish(State::Failed);
  }
}

TcpPing::~TcpPing() {
  if (socket_ >= 0) close(socket_);
}

bool TcpPing::IsDone() {
  Settle();
  return state_ == State::Answered;
}

bool TcpPing::HasFailed() {
  Settle();
  return state_ == State::Failed;
}

int TcpPing::Time() {
  Settle();
  return timeMs_;
}

void TcpPing::Settle() {
  if (state_ != State::InFlight) return;
  pollfd waiting{socket_, POLLOUT, 0};
  // Zero means the attempt is still going on; a failed poll is treated the same, and the next
  // question tries again.
  if (poll(&waiting, 1, 0) <= 0) return;
  int error = 0;
  socklen_t size = sizeof error;
  // A socket turns writable when the attempt fails too, so SO_ERROR has to tell the two apart.
  const bool readable = getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0;
  Finish(readable && error == 0 ? State::Answered : State::Failed);
}

void TcpPing::Finish(State state) {
  state_ = state;
  if (state == State::Answered) {
    // Measured when the answer is noticed, not when it arrived: one that came after 20 ms but is
    // first asked about at 50 ms counts as 50.
    const auto elapsed = std::chrono::steady_clock::now() - sent_;
    timeMs_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  }
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
}

}  // namespace plat
