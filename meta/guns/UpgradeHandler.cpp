/*
 * Draws what the gun tab last stored here: the bars are redrawn from the two levels every frame,
 * but the status entry changes only when ChangeGun is called, so GunBuyStatus must be set first.
 */
#include "meta/guns/UpgradeHandler.h"

#include "platform/engine/GameObject.h"

namespace game {
namespace {

// The first `shown` segments show, the rest hide.
void Fill(const std::vector<plat::ObjectRef>& segments, int shown) {
  // Level 3 shows segments 0 to 2; a level past the last segment shows them all.
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (segments[i] != nullptr) segments[i]->SetActive(static_cast<int>(i) < shown);
  }
}

}  // namespace

UpgradeHandler::UpgradeHandler() { DefineOperation("ChangeGun", [this] { ChangeGun(); }); }

void UpgradeHandler::OnUpdate() {
  Fill(FillSpeed, FillSpeedFillAmount);
  Fill(Damage, DamageFillAmount);
}

void UpgradeHandler::ChangeGun() {
  if (GunBuyStatus < kOwnedFree || GunBuyStatus > kNotOwned) return;
  const auto shown = static_cast<std::size_t>(GunBuyStatus - 1);
  for (std::size_t i = 0; i < GunBuyStatusBtn.size(); ++i) {
    if (GunBuyStatusBtn[i] != nullptr) GunBuyStatusBtn[i]->SetActive(i == shown);
  }
}

}  // namespace game
