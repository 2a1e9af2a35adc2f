#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/present/Canvas.h"
#include "platform/present/render/WorldDrawable.h"

namespace plat {

// Small pictures thrown out from the object's position, each living a while, moving under its own
// speed and gravity and changing size and colour over its life. Runs on game time.
//
//   auto& bubbles = fish.AddComponent<plat::ParticleEffect>();
//   bubbles.picture = "art/world/bubble";
//   bubbles.rate = 8.0f;  bubbles.direction = 180.0f;  bubbles.gravity = {0.0f, 1.0f};
//   bubbles.Stop();  bubbles.Clear();  bubbles.Play();
class ParticleEffect : public WorldDrawable {
 public:
  std::string picture;          // empty: plain squares of the particle colour
  float rate = 10.0f;           // particles per second while playing
  int burst = 0;                // particles thrown out at once by Play
  float duration = 0.0f;        // seconds of emission after Play; 0: until Stop
  float lifetime = 1.0f;        // seconds
  float lifetimeSpread = 0.0f;  // +/- seconds
  float speed = 1.0f;           // units per second
  float speedSpread = 0.0f;     // +/- units per second
  float direction = 90.0f;      // degrees, counter-clockwise from +x (90: up)
  float directionSpread = 30.0f;  // +/- degrees
  Vec2 gravity{};               // units per second squared
  Vec2 area{};                  // particles start anywhere in this box around the object
  float startSize = 0.2f;       // world units
  float endSize = 0.0f;
  Color startColor{};
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  bool worldSpace = true;       // false: particles move with the object
  bool playOnCreate = true;
  int maxParticles = 256;

  void OnCreate() override;
  void OnUpdate() override;

  // Starts emitting (again) and throws out the burst.
  void Play();
  // Ends emitting; the particles already out live on.
  void Stop() { playing_ = false; }
  // Removes every particle that is out.
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }
  std::size_t ParticleCount() const { return particles_.size(); }

  void DrawWorld(Canvas& canvas, const CameraView& view) override;

 protected:
  bool Shown() const override { return !particles_.empty(); }

 private:
  struct Particle {
    Vec2 position;  // world, or relative to the object when not in world space
    Vec2 velocity;
    float age;
    float life;
  };

  void Emit(int count);
  float Spread(float amount);  // uniform in [-amount, amount]

  std::vector<Particle> particles_;
  bool playing_ = false;
  double playedFor_ = 0.0;
  double owed_ = 0.0;  // the fraction of a particle the rate has built up
  std::uint32_t noise_ = 0x9E3779B9u;
};

}  // namespace plat
