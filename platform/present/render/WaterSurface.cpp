#include "platform/present/render/WaterSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/present/render/CameraView.h"

namespace plat {

void WaterSurface::FitColumns() {
  const auto count = static_cast<std::size_t>(std::max(columns, 2));
  if (heights_.size() == count) return;
  heights_.assign(count, 0.0f);
  velocities_.assign(count, 0.0f);
  accelerations_.assign(count, 0.0f);
  crest_.reserve(count);
}

float WaterSurface::ColumnSpacing() const { return width / static_cast<float>(heights_.size() - 1); }

float WaterSurface::LeftEdge() const { return gameObject().WorldPosition().x - width * 0.5f; }

void WaterSurface::Splash(float x, float velocity) {
  if (time().timeScale <= 0.0f) return;
  FitColumns();
  const float spacing = ColumnSpacing();
  const float left = LeftEdge();
  const float reach = std::max(splashRadius, spacing);
  for (std::size_t i = 0; i < heights_.size(); ++i) {
    const float distance = std::fabs(left + static_cast<float>(i) * spacing - x);
    if (distance < reach) velocities_[i] += velocity * splashStrength * (1.0f - distance / reach);
  }
}

float WaterSurface::HeightAt(float x) const {
  if (heights_.empty()) return 0.0f;
  const float at = std::clamp((x - LeftEdge()) / ColumnSpacing(), 0.0f, static_cast<float>(heights_.size() - 1));
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, heights_.size() - 1);
  const float share = at - static_cast<float>(below);
  return heights_[below] * (1.0f - share) + heights_[above] * share;
}

void WaterSurface::OnFixedUpdate() {
  FitColumns();
  const float dt = time().DeltaTime();
  swellTime_ += static_cast<double>(dt);
  const float spacing = ColumnSpacing();
  // The wave term may not outrun the grid: one column per step at most keeps it stable.
  const float speed = std::min(waveSpeed, 0.9f * spacing / dt);
  const float coupling = speed * speed / (spacing * spacing);
  const std::size_t last = heights_.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const float left = heights_[i == 0 ? 0 : i - 1];
    const float right = heights_[i == last ? last : i + 1];
    accelerations_[i] = coupling * (left + right - 2.0f * heights_[i]) - stiffness * heights_[i] - damping * velocities_[i];
  }
  for (std::size_t i = 0; i <= last; ++i) {
    velocities_[i] += accelerations_[i] * dt;
    heights_[i] += velocities_[i] * dt;
  }
}

float WaterSurface::DrawnHeight(std::size_t column) const {
  const auto x = static_cast<double>(column) * static_cast<double>(ColumnSpacing());
  const double wave = std::sin(x * 0.9 - swellTime_ * 1.3) + 0.5 * std::sin(x * 2.1 + swellTime_ * 0.8);
  return heights_[column] + swell * static_cast<float>(wave);
}

void WaterSurface::DrawWorld(Canvas& canvas, const CameraView& view) {
  FitColumns();
  const Vec3 origin = gameObject().WorldPosition();
  const float spacing = ColumnSpacing();
  const float left = LeftEdge();
  const float bottom = view.WorldToScreen({0.0f, origin.y - depth}).y;
  const float crest = crestThickness * view.PixelsPerUnit();

  crest_.clear();
  for (std::size_t i = 0; i < heights_.size(); ++i) {
    crest_.push_back(view.WorldToScreen({left + static_cast<float>(i) * spacing, origin.y + DrawnHeight(i)}));
  }
  for (std::size_t i = 0; i + 1 < crest_.size(); ++i) {
    const Vec2 a = crest_[i];
    const Vec2 b = crest_[i + 1];
    if (b.x < 0.0f || a.x > view.output.x) continue;
    const std::array<Vec2, 4> body{a, b, Vec2{b.x, bottom}, Vec2{a.x, bottom}};
    canvas.FillPolygon(body, color);
    const std::array<Vec2, 4> line{a, b, Vec2{b.x, b.y + crest}, Vec2{a.x, a.y + crest}};
    canvas.FillPolygon(line, crestColor);
  }
}

}  // namespace plat
