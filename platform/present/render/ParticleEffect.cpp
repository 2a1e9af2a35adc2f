/*
 * Keeps a list of particles that Emit adds to, OnUpdate ages, moves and removes, and DrawWorld
 * draws with a size and tint taken from their age. Play resets the emission clock and the owed
 * fraction, then throws out the burst; after that OnUpdate feeds Emit from the rate. Particles
 * already out keep moving and ageing whether or not the effect still plays.
 */
#include "platform/present/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/present/render/CameraView.h"

namespace plat {
namespace {

float Mix(float a, float b, float share) { return a + (b - a) * share; }

Color Mix(Color a, Color b, float share) {
  return {Mix(a.r, b.r, share), Mix(a.g, b.g, share), Mix(a.b, b.b, share), Mix(a.a, b.a, share)};
}

}  // namespace

void ParticleEffect::OnCreate() {
  WorldDrawable::OnCreate();
  // Each effect has its own repeatable noise, so particles never draw on the game's random source.
  noise_ ^= static_cast<std::uint32_t>(gameObject().Id() * 2654435761u);
  // xorshift never leaves 0: every later number would be 0 too.
  if (noise_ == 0) noise_ = 1;
  particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
  if (playOnCreate) Play();
}

void ParticleEffect::Play() {
  playing_ = true;
  playedFor_ = 0.0;
  owed_ = 0.0;
  Emit(burst);
}

float ParticleEffect::Spread(float amount) {
  // xorshift32: cheap and good enough for where a bubble goes.
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  // The top 24 bits fit a float exactly, so unit lies in [0, 1) and never rounds up to 1.
  const float unit = static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 24);
  return (unit * 2.0f - 1.0f) * amount;
}

void ParticleEffect::Emit(int count) {
  // Without worldSpace, positions are kept relative to the object, and DrawWorld adds where it
  // stands at that moment.
  const Vec2 origin = worldSpace ? gameObject().WorldPosition().xy() : Vec2{};
  for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(maxParticles); ++i) {
    const float angle = (direction + Spread(directionSpread)) * std::numbers::pi_v<float> / 180.0f;
    const float pace = std::max(0.0f, speed + Spread(speedSpread));
    const Vec2 start = origin + Vec2{Spread(area.x * 0.5f), Spread(area.y * 0.5f)};
    // Kept above zero because DrawWorld divides age by life.
    const float life = std::max(0.01f, lifetime + Spread(lifetimeSpread));
    particles_.push_back({start, Vec2{std::cos(angle), std::sin(angle)} * pace, 0.0f, life});
  }
}

void ParticleEffect::OnUpdate() {
  const float dt = static_cast<float>(time().frameTime);
  if (dt <= 0.0f) return;
  for (auto& particle : particles_) {
    particle.age += dt;
    particle.velocity = particle.velocity + gravity * dt;
    particle.position = particle.position + particle.velocity * dt;
  }
  // Done before anything new is emitted, so that the dead free their places under maxParticles.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!playing_) return;
  playedFor_ += static_cast<double>(dt);
  if (duration > 0.0f && playedFor_ >= static_cast<double>(duration)) {
    playing_ = false;
    return;
  }
  // At a rate of 10 and steps of 1/60 s about 0.167 is owed per frame, so one particle comes out
  // about every sixth frame. Only whole particles are taken off; the fraction carries over to the
  // next frame.
  owed_ += static_cast<double>(rate * dt);
  const auto due = static_cast<int>(owed_);
  owed_ -= due;
  Emit(due);
}

void ParticleEffect::DrawWorld(Canvas& canvas, const CameraView& view) {
  const Vec2 offset = worldSpace ? Vec2{} : gameObject().WorldPosition().xy();
  const float ppu = view.PixelsPerUnit();
  for (const auto& particle : particles_) {
    const float share = particle.age / particle.life;
    const float side = Mix(startSize, endSize, share) * ppu;
    if (side <= 0.0f) continue;
    const Vec2 centre = view.WorldToScreen(particle.position + offset);
    const Rect dest{centre.x - side * 0.5f, centre.y - side * 0.5f, side, side};
    const Color tint = Mix(startColor, endColor, share);
    if (picture.empty()) {
      canvas.FillRect(dest, tint);
    } else {
      ImageDraw image;
      image.picture = picture;
      image.dest = dest;
      image.tint = tint;
      canvas.DrawImage(image);
    }
  }
}

}  // namespace plat
