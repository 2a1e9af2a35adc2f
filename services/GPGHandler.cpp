#include "services/GPGHandler.h"

#include "core/SingleLiveCopy.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"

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

// A game service without a screen of its own (a desktop) leaves it to the game: the achievements
// panel of the scene, on the object tagged "AchievementsPanel", is opened by its "Open" operation
// (the services sit below the hall's panels and know them only by tag and operation name).
void GPGHandler::ShowAchievementsUI() {
  if (engine().System<plat::Device>().gameService().ShowAchievements()) return;
  if (plat::GameObject* panel = engine().FindWithTag("AchievementsPanel", true)) plat::CallOperation(*panel, "Open");
}

}  // namespace game
