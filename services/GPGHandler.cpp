#include "services/GPGHandler.h"

#include "core/SingleLiveCopy.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"

namespace game {

GPGHandler* GPGHandler::Instance = nullptr;

GPGHandler::GPGHandler() {
  DefineOperation("SignIn", [this] { SignIn(); });
  DefineOperation("ShowAchievementsUI", [this] { ShowAchievementsUI(); });
}

void GPGHandler::OnCreate() { KeepSingleLiveCopy(*this, Instance); }

void GPGHandler::OnDestroy() { ForgetLiveCopy(*this, Instance); }

// The game plays the same signed in or not, so the answer is not kept.
void GPGHandler::SignIn() {
  engine().System<plat::Device>().gameService().Authenticate([](bool /*signedIn*/) {});
}

void GPGHandler::ShowAchievementsUI() { engine().System<plat::Device>().gameService().ShowAchievements(); }

}  // namespace game
