#pragma once

#include <span>
#include <vector>

#include "platform/present/Canvas.h"
#include "platform/present/render/WorldDrawable.h"

namespace plat {

// A stretch of water whose surface is a row of columns on springs, pulled back to rest and
// passing their motion to their neighbours, so a splash sends waves out to both sides that die
// away. The surface rests at the object's y and spans `width` units centred on its x; it is drawn
// as a band down to `depth` units below the surface, with a lighter crest line along the top.
// The waves run on game time (they stop while the game is stopped), and a splash while game time
// stands still is dropped, so that splashes asked for during a stop do not burst out together.
//
//   auto& water = object.AddComponent<plat::WaterSurface>();
//   water.Splash(0.0f, 0.75f);   // at world x = 0, the surface pushed up at 0.75 units per second
class WaterSurface : public WorldDrawable {
 public:
  float width = 40.0f;
  float depth = 6.0f;
  int columns = 160;
  float stiffness = 12.0f;  // pull of each column back to rest, per second squared
  float damping = 0.8f;     // per second
  float waveSpeed = 5.0f;   // units per second along the surface
  float splashRadius = 1.0f;
  float splashStrength = 10.0f;  // a splash of velocity 0.75 throws a wave about 0.4 units high
  float crestThickness = 0.07f;
  float swell = 0.04f;      // height of the gentle idle waves that keep the surface alive (drawn only)
  Color color{0.16f, 0.48f, 0.78f, 0.55f};
  Color crestColor{0.78f, 0.92f, 1.0f, 0.9f};

  // Pushes the columns around world x with `velocity` x `splashStrength` (units per second;
  // positive lifts the surface), most at x and fading out over `splashRadius`.
  void Splash(float x, float velocity);

  // How far the simulated surface stands above rest at world x (idle swell not included).
  float HeightAt(float x) const;
  std::span<const float> Heights() const { return heights_; }

  void OnFixedUpdate() override;
  void DrawWorld(Canvas& canvas, const CameraView& view) override;

 private:
  void FitColumns();
  float ColumnSpacing() const;
  float LeftEdge() const;
  float DrawnHeight(std::size_t column) const;

  std::vector<float> heights_;
  std::vector<float> velocities_;
  std::vector<float> accelerations_;
  std::vector<Vec2> crest_;  // surface points on screen, reused every frame
  double swellTime_ = 0.0;
};

}  // namespace plat
