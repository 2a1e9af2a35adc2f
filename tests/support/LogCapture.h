/*
 * Installs itself as the log sink while it lives and then puts the earlier sink back, so nested
 * captures must end in reverse order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace testing_support {

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() : previous_(plat::SetLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}
  ~LogCapture() { plat::SetLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(const std::string& line) const {
    for (const auto& seen : lines_) {
      if (seen == line) return true;
    }
    return false;
  }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  // Declared after lines_, so the list already exists when the constructor installs the sink that
  // appends to it.
  plat::LogSink previous_;
};

}  // namespace testing_support
