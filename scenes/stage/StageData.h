#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/present/Canvas.h"

namespace scenes {

// A kind of thing that swims or floats past the fish: its role (the tag "Food", "Enemy" or
// "obstacle"), its look and the area it touches with, and how it travels (FishMoveLeft).
struct SwimmerKind {
  std::string name;
  std::string tag;
  std::string picture;   // baked path, e.g. "art/swimmer/food_minnow"
  plat::Vec2 size;       // world units
  plat::Vec2 touchArea;  // a box of this size; a circle of half its width when both are equal
  float moveSpeed;
  float frequency;
  float magnitude;
};

// One stage scene's content: everything that makes the five stages differ.
struct StageData {
  std::string scene;   // "6Gameplay_1PortOfSouthampton" ..
  std::string replay;  // what the finish panel's play-again control names the stage by
  std::string art;     // the stage's art folder under art/stage/
  plat::Color sky;     // the camera's background above the backdrop: the sky's top colour
  plat::Color water;   // the moving surface band
  int FishProgress;    // how many spawnees can be drawn (FishSpawner)
  std::vector<SwimmerKind> spawnees;
  std::vector<SwimmerKind> obstacles;
  std::vector<float> obstacleHeights;  // where obstacles come in at the right edge
  bool crane = false;  // a harbour crane on the quay at the start
};

}  // namespace scenes
