#include "meta/panels/ItemsPanelHandler.h"

#include "meta/fish/FishPurchaser.h"
#include "meta/panels/PanelPair.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

ItemsPanelHandler::ItemsPanelHandler() {
  DefineOperation("GunOpen", [this] { GunOpen(); });
  DefineOperation("GunClose", [this] { GunClose(); });
  DefineOperation("GunDeactive", [this] { GunDeactive(); });
  DefineOperation("EggOpen", [this] { EggOpen(); });
  DefineOperation("EggClose", [this] { EggClose(); });
  DefineOperation("EggDeactive", [this] { EggDeactive(); });
  DefineOperation("PowerUpOpen", [this] { PowerUpOpen(); });
  DefineOperation("PowerUpClose", [this] { PowerUpClose(); });
  DefineOperation("PowerUpDeactive", [this] { PowerUpDeactive(); });
}

void ItemsPanelHandler::GunOpen() { PanelPair::Open(blackPanel, PanelGun, GunBackBtn); }
void ItemsPanelHandler::GunClose() { PanelPair::Close(*this, blackPanel, PanelGun, "GunDeactive"); }
void ItemsPanelHandler::GunDeactive() { PanelPair::Deactivate(blackPanel, PanelGun, GunBackBtn); }

void ItemsPanelHandler::EggOpen() {
  PanelPair::Open(blackPanel, PanelEgg, EggBackBtn);
  plat::GameObject* board = engine().FindWithTag("BonusBoard", true);
  if (auto* purchaser = board != nullptr ? board->GetComponent<FishPurchaser>() : nullptr) purchaser->ReadyForSpin();
}
void ItemsPanelHandler::EggClose() { PanelPair::Close(*this, blackPanel, PanelEgg, "EggDeactive"); }
void ItemsPanelHandler::EggDeactive() { PanelPair::Deactivate(blackPanel, PanelEgg, EggBackBtn); }

void ItemsPanelHandler::PowerUpOpen() { PanelPair::Open(blackPanel, PanelPowerUp, PowerUpBackBtn); }
void ItemsPanelHandler::PowerUpClose() { PanelPair::Close(*this, blackPanel, PanelPowerUp, "PowerUpDeactive"); }
void ItemsPanelHandler::PowerUpDeactive() { PanelPair::Deactivate(blackPanel, PanelPowerUp, PowerUpBackBtn); }

}  // namespace game
