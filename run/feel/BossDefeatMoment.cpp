#include "run/feel/BossDefeatMoment.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneLookup.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/ParticleEffect.h"
#include "run/flow/GameplayProgression.h"
#include "run/world/BossAttackScript.h"

namespace game {

void BossDefeatMoment::OnStart() { StartRoutine("WatchBosses", WatchBosses()); }

// The boss is found by its tag once, as it arrives; its defeat comes once, and a boss removed
// undefeated (the run left mid-fight) ends its wait without a moment.
plat::Routine BossDefeatMoment::WatchBosses() {
  auto* progression = plat::FindComponentWithTag<GameplayProgression>(engine(), "gprog");
  if (progression == nullptr) co_return;
  while (co_await plat::WaitFor(progression->bossArrived)) {
    auto* boss = plat::FindComponentWithTag<BossAttackScript>(engine(), "Boss");
    if (boss == nullptr) continue;
    const plat::ObjectRef body(&boss->gameObject());
    if (co_await plat::WaitFor(boss->defeated) && body) Celebrate(*body.Get());
  }
}

void BossDefeatMoment::Celebrate(const plat::GameObject& boss) {
  if (burst != nullptr) {
    burst->gameObject().transform().position = boss.WorldPosition();
    burst->Play();
  }
  if (shake != nullptr) shake->Shake(kShakeAmount, kShakeSeconds);
  if (banner != nullptr) {
    banner->SetActive(false);  // a moment still showing starts over
    banner->SetActive(true);
  }
}

}  // namespace game
