#include "services/CheckInternet.h"

#include "platform/device/Device.h"
#include "platform/device/Ping.h"
#include "platform/device/Reachability.h"
#include "platform/engine/Engine.h"

namespace game {

CheckInternet::CheckInternet() {
  DefineOperation("InternetAvailable", [this] { InternetAvailable(); });
  DefineOperation("InternetIsNotAvailable", [this] { InternetIsNotAvailable(); });
}

CheckInternet::~CheckInternet() = default;

void CheckInternet::OnStart() {
  auto& device = engine().System<plat::Device>();
  pingAddress = device.settings().probeAddress;
  plat::Reachability& network = device.reachability();
  if (network.InternetReachability() == plat::NetworkReachability::NotReachable) {
    InternetIsNotAvailable();
    return;
  }
  ping = network.StartPing(pingAddress);
  pingStartTime = time().gameTime;
  // With the probe off (or an address the device cannot take) no answer can ever come.
  if (!ping) InternetIsNotAvailable();
}

void CheckInternet::OnUpdate() {
  if (!ping) return;
  if (ping->IsDone()) {
    InternetAvailable();
    ping.reset();
  } else if (ping->HasFailed() || time().gameTime - pingStartTime >= waitingTime) {
    // A refused probe will not answer later: it is settled as a timeout, only sooner.
    InternetIsNotAvailable();
    ping.reset();
  }
}

void CheckInternet::InternetAvailable() { internetConnectBool = true; }

void CheckInternet::InternetIsNotAvailable() { internetConnectBool = false; }

}  // namespace game
