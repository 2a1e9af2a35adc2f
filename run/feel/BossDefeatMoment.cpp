/*
 * Polls the object tagged "Boss" each frame and, the first time its attack script reports it dead,
 * fires whichever of the burst, shake and banner the scene has set.
 */
#include "run/feel/BossDefeatMoment.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/present/render/CameraShake.h"
#include "platform/present/render/ParticleEffect.h"
#include "run/world/BossAttackScript.h"

namespace game {

void BossDefeatMoment::OnUpdate() {
  const plat::GameObject* boss = engine().FindWithTag("Boss");
  const auto* attack = boss != nullptr ? boss->GetComponent<BossAttackScript>() : nullptr;
  // Without the id check the effects would restart on every frame in which the dead boss is still
  // found.
  if (attack == nullptr || !attack->isBossDie || boss->Id() == celebrated_) return;
  celebrated_ = boss->Id();
  Celebrate(*boss);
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
