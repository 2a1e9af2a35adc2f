/*
 * Escapes backslashes and quotes too, so an inner quote cannot pass for the closing one.
 */
#include "platform/device/QuotedText.h"

namespace plat {

std::string QuotedText(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '\\' && c != '"') {
      quoted += c;
    } else {
      // A line feed, byte 10, gives digits 0 and 10: \x0a.
      quoted += {'\\', 'x', kHexDigits[byte / 16u], kHexDigits[byte % 16u]};
    }
  }
  return quoted + "\"";
}

}  // namespace plat
