#include "scenes/services/ServiceObjects.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "services/CheckInternet.h"
#include "services/GPGHandler.h"
#include "services/GameNotifMgr.h"
#include "services/NotifSender.h"

namespace scenes::services {

void AddPlatformServices(plat::Engine& engine) {
  engine.CreateObject("CheckInternet").AddComponent<game::CheckInternet>();
  // Only the first hall keeps its copy; it lives on through every later scene.
  engine.CreateObject("GPGHandler").AddComponent<game::GPGHandler>();

  plat::GameObject& reminders = engine.CreateObject("NotifMgr");
  reminders.SetTag("NotifMgr");
  reminders.AddComponent<game::GameNotifMgr>();
  auto& sender = reminders.AddComponent<game::NotifSender>();
  sender.names = {"FishyBoy", "Fango", "Origami Fish", "Blue Tang", "Yellow Tang"};
}

}  // namespace scenes::services
