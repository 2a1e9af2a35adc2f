/*
 * Stands between the game and the browser backends: Open hands an address to the backend's Launch
 * only after IsWebAddress has accepted it, and otherwise logs the refusal and returns false.
 */
#include "platform/device/UrlOpener.h"

#include <algorithm>
#include <array>

#include "platform/device/QuotedText.h"
#include "platform/engine/Log.h"

namespace plat {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char want, char seen) {
           return want == (seen >= 'A' && seen <= 'Z' ? static_cast<char>(seen - 'A' + 'a') : seen);
         });
}

// Printable ASCII only: a space or control byte could split or bend the address on its way.
bool IsPlainAddressByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte > 0x20 && byte < 0x7f;
}

}  // namespace

bool UrlOpener::IsWebAddress(std::string_view address) {
  constexpr std::array<std::string_view, 2> kSchemes{"http://", "https://"};
  for (const auto scheme : kSchemes) {
    if (!StartsWithIgnoringCase(address, scheme)) continue;
    const auto rest = address.substr(scheme.size());
    const bool hasHost = !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    return hasHost && std::all_of(address.begin(), address.end(), IsPlainAddressByte);
  }
  return false;
}

bool UrlOpener::Open(std::string_view address) {
  if (!IsWebAddress(address)) {
    Log("Browser: refused to open " + QuotedText(address) + ": only http and https addresses open");
    return false;
  }
  return Launch(std::string(address));
}

}  // namespace plat
