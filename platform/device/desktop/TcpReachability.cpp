/*
 * Answers two separate questions: whether this machine has a usable network interface, and,
 * through Send, whether one numeric address accepts a connection. Send splits the text, lets the
 * system parse the numbers and starts a TcpPing; text that fails either step gives a log line and
 * a null ping.
 */
#include "platform/device/desktop/TcpReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>

#include <algorithm>
#include <optional>

#include "platform/device/QuotedText.h"
#include "platform/device/desktop/TcpPing.h"
#include "platform/engine/Log.h"

namespace plat {
namespace {

struct HostAndPort {
  std::string host;
  std::string port;
};

// 1 to 65535 in plain digits; the system's own reading would take larger numbers and wrap them.
bool IsPortNumber(const std::string& port) {
  // Five digits at most keep std::stoi below from overflowing; the ban on a leading zero refuses
  // "0" as well as "053".
  if (port.empty() || port.size() > 5 || port.front() == '0') return false;
  if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return std::stoi(port) <= 65535;
}

// "1.2.3.4:53" or "[::1]:53"; an IPv6 address needs its brackets, so its colons stay unambiguous.
std::optional<HostAndPort> Split(const std::string& address) {
  const bool bracketed = address.front() == '[';
  const auto colon = bracketed ? address.find("]:") : address.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  // For "[::1]:53" the "]:" is at 4, so the host is the 3 characters from 1, "::1", and the port
  // starts at 6. Without brackets "::1:53" splits at its last colon, and the check below refuses
  // it for the colons left in the host.
  HostAndPort parts{bracketed ? address.substr(1, colon - 1) : address.substr(0, colon),
                    address.substr(colon + (bracketed ? 2 : 1))};
  if (parts.host.empty() || !IsPortNumber(parts.port) || (!bracketed && parts.host.find(':') != std::string::npos)) {
    return std::nullopt;
  }
  return parts;
}

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList Resolve(const HostAndPort& parts) {
  addrinfo hints{};
  // With these flags getaddrinfo only parses numbers and fails on a name instead of looking it up.
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(parts.host.c_str(), parts.port.c_str(), &hints, &found) != 0) found = nullptr;
  return {found, &freeaddrinfo};
}

bool IsOutsideInterface(const ifaddrs& entry) {
  // IFF_UP says that the interface is switched on, IFF_RUNNING that it is operational; both are
  // needed.
  const bool up = (entry.ifa_flags & IFF_UP) != 0 && (entry.ifa_flags & IFF_RUNNING) != 0;
  const bool loopback = (entry.ifa_flags & IFF_LOOPBACK) != 0;
  const bool addressed =
      entry.ifa_addr != nullptr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
  return up && !loopback && addressed;
}

}  // namespace

NetworkReachability TcpReachability::InternetReachability() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
    reachable = IsOutsideInterface(*entry);
  }
  freeifaddrs(list);
  // The kind of network is not examined: a usable interface counts as a local area network, a
  // wireless or mobile one included.
  return reachable ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::unique_ptr<Ping> TcpReachability::Send(const std::string& address) {
  const auto parts = Split(address);
  // Both branches need the same type, deleter included; a null list never reaches freeaddrinfo.
  const auto resolved = parts ? Resolve(*parts) : AddressList(nullptr, &freeaddrinfo);
  if (!resolved) {
    Log("Ping: " + QuotedText(address) + " is not a numeric host:port; nothing sent");
    return nullptr;
  }
  // Only the first address is used. The list is freed on return, which is fine because TcpPing
  // reads the address in its constructor alone.
  return std::make_unique<TcpPing>(resolved->ai_addr, resolved->ai_addrlen);
}

}  // namespace plat
