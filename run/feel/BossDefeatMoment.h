#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace plat {
class CameraShake;
class GameObject;
class ParticleEffect;
}  // namespace plat

namespace game {

// A beaten boss gets a moment the player cannot miss (what it pays stays the progression's): at
// the blow that empties its health a burst flies from it, the stage gives a short shake and the
// "Boss defeated!" banner drops in at the middle of the screen, while the boss plays its death and
// sinks away. Each boss gets its moment once. It only watches: it changes nothing of the boss. It
// waits for the progression's word that a boss has arrived, then for that boss's defeat (or its
// removal), instead of looking for a boss every frame.
class BossDefeatMoment : public plat::Component {
 public:
  plat::ObjectRef banner;     // scene: hidden; its animation shows it in and out
  plat::Ref<plat::ParticleEffect> burst;  // scene: on an object of its own, moved to the boss
  plat::Ref<plat::CameraShake> shake;     // scene: the stage camera's

  static constexpr float kShakeAmount = 0.45f;
  static constexpr float kShakeSeconds = 0.7f;

  void OnStart() override;

 private:
  plat::Routine WatchBosses();
  void Celebrate(const plat::GameObject& boss);
};

}  // namespace game
