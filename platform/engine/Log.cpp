/*
 * Passes each line to a replaceable sink, escaping first whatever a terminal should not receive
 * raw. Log checks for plain ASCII and hands such a line on without a copy; other lines go through
 * EscapedLogLine, which judges one UTF-8 sequence at a time.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace plat {
namespace {

void WriteToStdout(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// Built on first use, so logging also works during the start-up of other static objects.
LogSink& CurrentSink() {
  static LogSink sink = WriteToStdout;
  return sink;
}

void Escape(std::string& out, unsigned char byte) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  out += {'\\', 'x', kHexDigits[byte / 16u], kHexDigits[byte % 16u]};
}

// Length of the UTF-8 sequence at the start of `text` for a character that may be shown as it
// is; 0 for a control character or bytes that are no (shortest-form) UTF-8.
std::size_t ShowableLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
  std::size_t length = 0;
  unsigned int code = 0;
  // Leads c0 and c1 could only begin overlong forms, and those above f4 only codes past 10ffff, so
  // both are refused here.
  if (lead >= 0xc2 && lead <= 0xdf) length = 2, code = lead & 0x1fu;
  else if (lead >= 0xe0 && lead <= 0xef) length = 3, code = lead & 0x0fu;
  else if (lead >= 0xf0 && lead <= 0xf4) length = 4, code = lead & 0x07u;
  else return 0;
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0u) != 0x80u) return 0;
    // Each continuation byte adds six bits: e2 82 ac gives 2, then 82, then 20ac in hex.
    code = (code << 6) | (byte(i) & 0x3fu);
  }
  // Two-byte forms need no check, as a lead of c2 or more already gives at least 80 hex.
  const bool shortest = (length == 3 && code >= 0x800) || (length == 4 && code >= 0x10000) || length == 2;
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  const bool c1 = code >= 0x80 && code <= 0x9f;
  return shortest && !surrogate && !c1 && code <= 0x10ffff ? length : 0;
}

}  // namespace

std::string EscapedLogLine(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  while (!line.empty()) {
    const std::size_t length = ShowableLength(line);
    if (length == 0) {
      // Only one byte is given up, so a valid character right after a broken sequence still shows.
      Escape(out, static_cast<unsigned char>(line.front()));
      line.remove_prefix(1);
    } else {
      out.append(line.substr(0, length));
      line.remove_prefix(length);
    }
  }
  return out;
}

void Log(std::string_view line) {
  if (!CurrentSink()) return;
  // Bytes from 80 hex up fail this test whether char is signed or not.
  const bool plain = std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
  if (plain) {
    CurrentSink()(line);
  } else {
    CurrentSink()(EscapedLogLine(line));
  }
}

LogSink SetLogSink(LogSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace plat
