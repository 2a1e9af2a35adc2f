#pragma once

#include <sys/socket.h>

#include <chrono>

#include "platform/device/Ping.h"

namespace plat {

// A ping without raw sockets (those need root): a TCP connection attempt to host:port that is
// answered when the connection is accepted. The socket never blocks; each question settles it
// with a zero-timeout poll, and it is closed as soon as the answer is known. Nothing is written.
class TcpPing : public Ping {
 public:
  TcpPing(const sockaddr* address, socklen_t length);
  ~TcpPing() override;
  TcpPing(const TcpPing&) = delete;
  TcpPing& operator=(const TcpPing&) = delete;

  bool IsDone() override;
  bool HasFailed() override;
  int Time() override;

 private:
  enum class State { InFlight, Answered, Failed };

  void Settle();
  void Finish(State state);

  int socket_ = -1;
  State state_ = State::InFlight;
  std::chrono::steady_clock::time_point sent_;
  int timeMs_ = -1;
};

}  // namespace plat
