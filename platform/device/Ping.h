#pragma once

namespace plat {

// A probe sent to one address. It is settled without waiting each time it is asked, so the main
// loop asks once per frame; nothing runs behind it on another thread.
class Ping {
 public:
  virtual ~Ping() = default;

  // True once the address has answered.
  virtual bool IsDone() = 0;
  // True when no answer will ever come (refused, unreachable); a caller may stop waiting early.
  virtual bool HasFailed() = 0;
  // Milliseconds from sending until the answer was seen; -1 until then.
  virtual int Time() = 0;
};

}  // namespace plat
