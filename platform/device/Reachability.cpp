/*
 * Turns away an empty address before a backend's Send() sees it.
 */
#include "platform/device/Reachability.h"

namespace plat {

std::unique_ptr<Ping> Reachability::StartPing(std::string_view address) {
  if (address.empty()) return nullptr;
  return Send(std::string(address));
}

}  // namespace plat
