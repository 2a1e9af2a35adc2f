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
  const auto first = std::find_if(crest_.begin(), crest_.end(), [](Vec2 point) { return point.x >= 0.0f; });
  const auto end = std::find_if(first, crest_.end(), [&view](Vec2 point) { return point.x > view.output.x; });
  // The columns that show: from the one before the screen's left edge to the one past its right.
  const std::size_t from = first == crest_.begin() ? 0 : static_cast<std::size_t>(first - crest_.begin()) - 1;
  const std::size_t to = end == crest_.end() ? crest_.size() - 1 : static_cast<std::size_t>(end - crest_.begin());
  if (from >= to) return;

  // The body is one rectangle below the surface's lowest point and a wavy strip above it: the
  // software renderer fills a rectangle many times faster than it fills triangles. The strip ends
  // on the whole pixel row the rectangle starts on, so no row is left out or mixed in twice.
  float lowest = crest_[from].y;
  for (std::size_t i = from; i <= to; ++i) lowest = std::max(lowest, crest_[i].y);
  const float bodyBottom = std::floor(bottom);  // the software renderer's triangles end on the row above
  const float bodyTop = std::min(std::ceil(lowest), bodyBottom);
  for (std::size_t i = from; i < to; ++i) {
    const std::array<Vec2, 4> strip{crest_[i], crest_[i + 1], Vec2{crest_[i + 1].x, bodyTop}, Vec2{crest_[i].x, bodyTop}};
    canvas.FillPolygon(strip, color);
  }
  const float x = std::floor(crest_[from].x);
  canvas.FillRect({x, bodyTop, std::floor(crest_[to].x) - x, bodyBottom - bodyTop}, color);
  for (std::size_t i = from; i < to; ++i) {
    const Vec2 a = crest_[i];
    const Vec2 b = crest_[i + 1];
    const std::array<Vec2, 4> line{a, b, Vec2{b.x, b.y + crest}, Vec2{a.x, a.y + crest}};
    canvas.FillPolygon(line, crestColor);
  }
}

}  // namespace plat
