#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Template.h"

struct SaveData;

namespace plat {
class Rigidbody2D;
class SoundSource;
}  // namespace plat

namespace game {

class CoinDuckManager;

// A gun bullet: flies straight at its set velocity and settles its hits on enemies and food (the
// bullet's side of it: sound, hit effect, removal, the kill counted). Obstacles and the boss deal
// with bullets themselves; the bullet carries no damage of its own, only its slot's tag.
class BulletFireScript : public plat::Component {
 public:
  plat::Ref<plat::SoundSource> audioMan;  // the source on the object tagged "AudioMan"
  std::string playerHitBoss;              // template: the hit sound
  const plat::Template* collideParticle = nullptr;  // template: the hit effect
  float velX = 5.0f;  // units per second of game time (template)
  float velY = 0.0f;
  plat::Rigidbody2D* rb = nullptr;  // on this object: goes with it
  plat::Ref<CoinDuckManager> coinduckmgr;
  SaveData* saveData = nullptr;

  static constexpr int kRunCoinsPerKill = 5;

  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(plat::GameObject& other) override;
  void OnTriggerEnter(plat::GameObject& other) override;

 private:
  void Hit(plat::GameObject& other);
};

}  // namespace game
