#include "platform/engine/Log.h"

#include <cstdio>
#include <utility>

namespace plat {
namespace {

void WriteToStdout(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

LogSink& CurrentSink() {
  static LogSink sink = WriteToStdout;
  return sink;
}

}  // namespace

void Log(std::string_view line) {
  if (CurrentSink()) CurrentSink()(line);
}

LogSink SetLogSink(LogSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace plat
