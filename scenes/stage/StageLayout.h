#pragma once

#include "platform/engine/Vec.h"

namespace scenes {

// Where things are in every stage, in world units (up is +y). The backdrop tiles are drawn at
// 1.5 times their 20 x 10 size, with their water line on the surface, so that the camera's
// travel with the fish never shows past their top or bottom edge.
struct StageLayout {
  static constexpr float kSurface = 4.3f;        // the water line
  static constexpr float kBackdropScale = 1.5f;
  static constexpr float kTileWidth = 20.0f * kBackdropScale;
  static constexpr float kTileHeight = 10.0f * kBackdropScale;
  // The tiles' water line is 7 of their 10 units above their bottom.
  static constexpr float kBackdropCentreY = kSurface - (7.0f - 5.0f) * kBackdropScale;
  // The tiles' bottom edge, under the sea floor: the view never shows below it.
  static constexpr float kBackdropBottom = kBackdropCentreY - kTileHeight / 2.0f;
  static constexpr float kSwimSpeed = 3.0f;      // how fast the stage scrolls past the fish
  // The physics layer of what drifts past the fish (swimmers, obstacles, coins and ducks). No rule
  // has two of them react to each other, so they pass through each other without meeting, which
  // keeps a crowded stage from paying for every pair of them, and each waits outside the physics
  // broad phase until the fish, its shield or a shot comes near.
  static constexpr int kDriftLayer = 1;

  // The fish's band: it tops out just under the surface (the ducks sit there) and stays clear of
  // the sea floor; it swims at a fixed x a third of the way in from the left edge.
  static constexpr plat::Vec3 kFishStart{-4.6f, 0.0f, 0.0f};
  static constexpr float kMinDepth = 3.4f;
  static constexpr float kMaxDepth = -1.9f;
  // The band's left edge: the fish's tail end, with room for its tilt and its wag.
  static constexpr float kFishTailEnd = kFishStart.x - 0.8f;

  // The camera shows 9.2 units of height, so that on screens up to 19.5:9 things come in past the
  // right edge (x = 10) and leave past the left one (x = -11) out of sight.
  static constexpr float kCameraHalfHeight = 4.6f;
  static constexpr plat::Vec3 kCameraOffset{0.0f, 0.7f, -10.0f};
};

}  // namespace scenes
