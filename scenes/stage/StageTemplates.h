#pragma once

#include "scenes/stage/StageData.h"

namespace plat {
class Engine;
struct Template;
}  // namespace plat

namespace scenes {

// The templates a stage's spawners and player fish copy from. Each thing is an object with its
// tag, its travel and the area it touches with, and a child "look" with its sprite, so that
// animations can bounce and fade the look while the travel moves the thing.
struct StageTemplates {
  static const plat::Template& Swimmer(plat::Engine& engine, const SwimmerKind& kind);
  static const plat::Template& Coin(plat::Engine& engine);
  static const plat::Template& Duck(plat::Engine& engine);
  // The falcon rocket: flies right (or homes in on the object named "rocket") and explodes on its
  // first touch; it kills what it hits on the way in.
  static const plat::Template& Rocket(plat::Engine& engine);

  // Short effects that grow and fade where they are made, then go.
  static const plat::Template& BloodPuff(plat::Engine& engine);
  static const plat::Template& FoodCrumbs(plat::Engine& engine);
  static const plat::Template& CoinSparkle(plat::Engine& engine);
  static const plat::Template& Kapow(plat::Engine& engine);
};

}  // namespace scenes
