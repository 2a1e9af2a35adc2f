#include "run/weapons/BulletFireScript.h"

#include "core/CoinDuckManager.h"
#include "core/GameDataManager.h"
#include "core/GlobalManager.h"
#include "core/SaturatingAdd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLookup.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/present/audio/SoundSource.h"

namespace game {

void BulletFireScript::OnStart() {
  audioMan = plat::FindComponentWithTag<plat::SoundSource>(engine(), "AudioMan");
  rb = gameObject().GetComponent<plat::Rigidbody2D>();
  coinduckmgr = plat::FindComponentWithTag<CoinDuckManager>(engine(), "CoinDuckManager");
  // SaveData() loads the record first if nothing has asked for it yet.
  saveData = GlobalManager::Instance && GlobalManager::Instance->DATA ? GlobalManager::Instance->DATA->SaveData()
                                                                       : nullptr;
}

// Set again every frame, so a bump changes the course for one frame at most.
void BulletFireScript::OnUpdate() {
  if (rb) rb->SetVelocity({velX, velY});
}

// Bullets meet swimmers as solid bodies or through a trigger area, whichever the swimmer has; a
// contact is one or the other, never both.
void BulletFireScript::OnCollisionEnter(plat::GameObject& other) { Hit(other); }
void BulletFireScript::OnTriggerEnter(plat::GameObject& other) { Hit(other); }

void BulletFireScript::Hit(plat::GameObject& other) {
  const bool enemy = other.CompareTag("Enemy");
  if (!enemy && !other.CompareTag("Food")) return;
  if (audioMan && !playerHitBoss.empty()) audioMan->PlayOneShot(playerHitBoss);
  if (collideParticle) engine().Instantiate(*collideParticle, other.WorldPosition());
  engine().Destroy(gameObject());
  if (!enemy) return;
  if (saveData) saveData->enemyKilled = SaturatingAdd(saveData->enemyKilled, 1);
  if (coinduckmgr) coinduckmgr->CoinCollected += kRunCoinsPerKill;
}

}  // namespace game
